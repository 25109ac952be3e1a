// The skin shop shows the whole model on its pedestal on every screen shape: every corner of
// every skin's meshes and of the pedestal, projected through the shop's camera, lies inside
// the picture and clear of the shop's buttons (buy, previous, next, back) and the ring
// balance, from a 9:21 portrait phone to a 21:9 landscape window and on a square one, while
// the model idles.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mesh.h"
#include "platform/ui_layer.h"
#include "tests/support/mesh_corners.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

struct Size {
    int w, h;
};

class SkinStageInView : public MenuFixture {
  protected:
    // The shop's button called `name`, where it lies on the screen now.
    ScreenRect ButtonRect(const char* name) {
        GameObject* obj = ui().SkinsPanel->FindInChildren(name);
        EXPECT_NE(obj, nullptr) << name;
        return UiLayout::Resolve(*obj->GetComponent<UiRect>(), engine->screen());
    }
    // Every way the stage's corners fail at this moment, described.
    std::vector<std::string> Misses(const Size& s) {
        Camera& cam = *ui().SkinCamera;
        cam.pixelWidth = s.w;  // as the renderer sets it before drawing
        cam.pixelHeight = s.h;
        // The pedestal and the model on it.
        const std::vector<Vec3> corners = MeshCorners(*ui().SkinView);
        std::vector<std::pair<const char*, ScreenRect>> buttons;
        for (const char* name : {"BuySkin", "PreviousSkin", "NextSkin", "Back"})
            buttons.push_back({name, ButtonRect(name)});
        buttons.push_back(
            {"balance", UiLayout::Resolve(*ui().OwnedRingsText->gameObject().GetComponent<UiRect>(),
                                          engine->screen())});
        std::vector<std::string> misses;
        for (const Vec3& c : corners) {
            const Vec3 p = cam.WorldToScreenPoint(c);
            std::ostringstream o;
            o << "skin " << ui().GetCurrentSkin() << " at " << s.w << "x" << s.h << ": corner ("
              << p.x << ", " << p.y << ")";
            if (p.z < cam.nearClip || p.x < 0 || p.y < 0 || p.x > s.w || p.y > s.h)
                misses.push_back(o.str() + " is outside the picture");
            for (const auto& [name, r] : buttons)
                if (r.Contains(Vec2(p))) misses.push_back(o.str() + " is under " + name);
        }
        return misses;
    }
};

TEST_F(SkinStageInView, EverySkinStandsWholeInThePictureClearOfTheButtons) {
    const Size sizes[] = {{1280, 720}, {1920, 1080}, {768, 1024},  {1080, 2340},
                          {720, 1200}, {720, 1280},  {2520, 1080}, {1080, 1080}};
    Tap(ui().MainMenu, "SkinShop");
    ASSERT_TRUE(Shown(ui().SkinsPanel));
    std::vector<std::string> misses;
    for (const Size& s : sizes) {
        engine->screen() = Screen{s.w, s.h, 1.0f};
        for (int skin = 0; skin < runner().SkinCount(); ++skin) {
            while (ui().GetCurrentSkin() != skin) ui().NextSkin();
            // A second of idling: the pose moves the limbs.
            for (int i = 0; i < 60; i += 15) {
                Frames(15);
                for (std::string& m : Misses(s)) misses.push_back(std::move(m));
            }
        }
    }
    EXPECT_TRUE(misses.empty()) << misses.size() << " corners misplaced, first: " << misses.front();
}

}  // namespace
}  // namespace tr::test
