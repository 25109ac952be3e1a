// Where the screen layer's rectangles land on screens of different sizes, and the game's own
// screens laid out on real screen shapes (phones upright and on their side at one and three
// pixels a point, a browser window, the desktop's smallest window) with the longest values
// they show, in each of the four languages: nothing that draws covers anything else, no text
// runs out of its box or off the screen, every control is at least 44 points across and
// every text 12 points high, the menu leaves the runner in sight and the win rise leaves the
// bonus bricks clear. The texts prepared for screens still to come are tried in the boxes they
// are meant for: the key and pad hints on the hint cards, the saving and shop notices in the
// message panel, the hit loss on the round-over card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/font.h"
#include "platform/game_object.h"
#include "platform/mesh.h"
#include "platform/physics.h"
#include "platform/ui_layer.h"
#include "platform/ui_widgets.h"
#include "runner/bonus_brick_controller.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "tests/support/mesh_box.h"
#include "track/tunnel_generator.h"
#include "ui/input_hints.h"
#include "ui/strings.h"
#include "ui/text_error_controller.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

using test::Describe;
using test::MeshBox;

TEST(UiLayout, AnchorsPivotsAndSizesPlaceRectanglesInPixels) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& canvas_obj = scene.CreateObject("Canvas");
    UiCanvas& canvas = canvas_obj.AddComponent<UiCanvas>();
    canvas.referenceSize = Vec2(720, 1280);
    canvas.match = 0;  // width decides: a 1440-wide screen doubles every size
    GameObject& panel = scene.CreateObject("Panel", &canvas_obj);
    UiRect& parent = panel.AddComponent<UiRect>();
    parent.Place(Vec2(0.5f), Vec2(0), Vec2(400, 200));
    GameObject& child = scene.CreateObject("Child", &panel);
    UiRect& r = child.AddComponent<UiRect>();
    const Screen screen{1440, 2560, 1};

    const struct {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 min, max;  // expected, pixels
    } cases[] = {
        // Centred in the parent (which spans 320..1120 x 1080..1480 on this screen).
        {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 50), Vec2(620, 1230),
         Vec2(820, 1330)},
        // Pinned to the parent's top-right corner by its own top-right corner, moved in.
        {Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(100, 50), Vec2(900, 1360),
         Vec2(1100, 1460)},
        // Stretched over the parent with a 20-unit inset on every side.
        {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-40, -40), Vec2(360, 1120), Vec2(1080, 1440)},
        // Stretched along x only, 30 units tall at the bottom.
        {Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0), Vec2(0, 30), Vec2(320, 1080),
         Vec2(1120, 1140)},
    };
    for (const auto& c : cases) {
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.size = c.size;
        const ScreenRect got = UiLayout::Resolve(r, screen);
        EXPECT_NEAR(got.min.x, c.min.x, 0.01f);
        EXPECT_NEAR(got.min.y, c.min.y, 0.01f);
        EXPECT_NEAR(got.max.x, c.max.x, 0.01f);
        EXPECT_NEAR(got.max.y, c.max.y, 0.01f);
    }
    EXPECT_EQ(UiLayout::PivotPoint(parent, screen), Vec2(720, 1280));
    EXPECT_TRUE(UiLayout::Resolve(parent, screen).Contains(Vec2(720, 1280)));
    EXPECT_FALSE(UiLayout::Resolve(parent, screen).Contains(Vec2(300, 1280)));
}

TEST(UiLayout, CanvasScaleBlendsWidthAndHeight) {
    UiCanvas canvas;
    canvas.referenceSize = Vec2(720, 1280);
    const Screen wide{1440, 1280, 1};  // twice the width, the same height
    canvas.match = 0;
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 2.0f);
    canvas.match = 1;
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 1.0f);
    canvas.match = 0.5f;
    EXPECT_NEAR(canvas.ScaleFor(wide), std::sqrt(2.0f), 1e-5f);
}

// ---- The game's screens -------------------------------------------------------------------

// One thing the screen layer draws, in screen pixels: an image's rectangle or a text's ink.
struct Drawn {
    const GameObject* obj = nullptr;
    std::string name;
    ScreenRect box;   // what shows
    ScreenRect rect;  // its layout rectangle
    bool text = false;
    float alpha = 1;                      // of an image
    const GameObject* control = nullptr;  // the button or slider it belongs to
};

// The nearest object from `obj` up that is a control (a button or a slider).
const GameObject* ControlOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->transform().parent())
        if (o->GetComponent<UiSelectable>()) return o;
    return nullptr;
}

bool Intersect(const ScreenRect& a, const ScreenRect& b, float slack = 0.5f) {
    return a.min.x < b.max.x - slack && b.min.x < a.max.x - slack && a.min.y < b.max.y - slack &&
           b.min.y < a.max.y - slack;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer, float slack = 0.5f) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

bool IsAncestor(const GameObject* above, const GameObject* obj) {
    for (const GameObject* o = obj->transform().parent(); o; o = o->transform().parent())
        if (o == above) return true;
    return false;
}

// Where a label's letters land in its rectangle: capitals from the baseline up, descenders
// below the last line, the outline all round.
ScreenRect Ink(const UiText& t, const ScreenRect& r, float scale) {
    const Font& font = *Font::Default();
    const float em = t.fontSize * scale;
    const float w = font.MeasureWidth(t.text, t.style) * em;
    const int lines = font.LineCount(t.text);
    const float cap = font.capHeight() * em;
    const float block = cap + float(lines - 1) * font.lineHeight() * em;
    float top = r.max.y;
    if (t.valign == TextVAlign::Middle) top = r.center().y + block * 0.5f;
    if (t.valign == TextVAlign::Bottom) top = r.min.y + block;
    const float bottom = top - block + font.descent() * em;
    float left = r.min.x;
    if (t.align == TextAlign::Center) left = r.center().x - w * 0.5f;
    if (t.align == TextAlign::Right) left = r.max.x - w;
    const float outline = t.outlineColor.w > 0 ? t.outlineWidth * em : 0;
    return {Vec2(left - outline, bottom - outline), Vec2(left + w + outline, top + outline)};
}

// Everything the screen layer under `root` draws now, in drawing order.
void Collect(const GameObject& obj, const Screen& screen, float scale, std::vector<Drawn>& out) {
    if (!obj.activeSelf()) return;
    if (const UiRect* rect = obj.GetComponent<UiRect>()) {
        const ScreenRect r = UiLayout::Resolve(*rect, screen);
        const ScreenRect whole{Vec2(0), Vec2(float(screen.width), float(screen.height))};
        const UiImage* image = obj.GetComponent<UiImage>();
        const float alpha = image ? image->color.w * image->tint.w : 0;
        // A dim over the whole screen lies under a screen's widgets by design.
        if (alpha > 0 && !Inside(whole, r, 1))
            out.push_back({&obj, obj.name(), r, r, false, alpha, ControlOf(obj)});
        const UiText* text = obj.GetComponent<UiText>();
        if (text && !text->text.empty())
            out.push_back({&obj, obj.name() + " \"" + text->text + "\"", Ink(*text, r, scale), r,
                           true, 1, ControlOf(obj)});
    }
    for (const auto& child : obj.transform().children()) Collect(*child, screen, scale, out);
}

struct ScreenSize {
    int w, h;
    float density = 1;  // pixels per point (CSS pixel)
};
// Phones upright and on their side, the same phone at three pixels a point, a browser
// window, and the desktop's smallest window.
constexpr ScreenSize kSizes[] = {{720, 1280}, {1080, 2340},    {1280, 720}, {390, 844},
                                 {844, 390},  {2532, 1170, 3}, {1280, 800}, {570, 570}};

class ScreenLayout : public test::GameFixture {
  protected:
    void BeforeScene() override {
        store->SetInt("Rings", 2147483647);  // ten digits
        engine->settings().systemLanguage = language_;
    }
    std::string language_ = "en";

    // The game on a screen of w x h pixels, a second into the menu course.
    void Size(const ScreenSize& s) {
        const int w = s.w, h = s.h;
        engine->screen() = Screen{w, h, s.density};
        for (Camera* camera : Cameras()) {
            camera->pixelWidth = w;
            camera->pixelHeight = h;
        }
        Frames(60);
    }
    std::vector<Camera*> Cameras() {
        std::vector<Camera*> cameras;
        engine->scene().FindObjectsOfType(cameras, true);
        return cameras;
    }
    UIController& ui() { return Archon::Instance().UIController(); }
    PlayerController& runner() { return *manager().PlayerController; }
    void Play(int level) {
        runner().gameObject().GetComponent<Rigidbody>()->enabled = false;  // no hits
        ui().EnterLevel(level);
        Frames(5);
    }
    // The controls shown now (buttons and sliders, their own rectangles).
    std::vector<const GameObject*> Controls() {
        std::vector<const GameObject*> out;
        const auto visit = [&](const auto& self, const GameObject& obj) -> void {
            if (!obj.activeSelf()) return;
            const UiSelectable* control = obj.GetComponent<UiSelectable>();
            if (control && control->enabled && obj.GetComponent<UiRect>()) out.push_back(&obj);
            for (const auto& child : obj.transform().children()) self(self, *child);
        };
        visit(visit, ui().gameObject());
        return out;
    }
    std::vector<Drawn> Layer() {
        const GameObject& root = ui().gameObject();
        std::vector<Drawn> out;
        Collect(root, engine->screen(), root.GetComponent<UiCanvas>()->ScaleFor(engine->screen()),
                out);
        return out;
    }

    // What shows on the screen now: each text inside its box and on the screen, each image on
    // the screen, and no two things over each other, unless one holds the other (a label on
    // its button) or a solid panel drawn later hides the first one whole. Every control shown
    // is at least 44 points across both ways and every text at least 12 points high (its
    // font size: from the top of the tallest letter to the lowest).
    void ExpectNothingOverlaps(const std::string& what) {
        const Screen& screen = engine->screen();
        const std::string where = what + " at " + std::to_string(screen.width) + "x" +
                                  std::to_string(screen.height) + " in " + language_ + ": ";
        const ScreenRect whole{Vec2(0), Vec2(float(screen.width), float(screen.height))};
        std::vector<Drawn> layer = Layer();
        ASSERT_FALSE(layer.empty()) << where;
        const float points = screen.dpiScale;  // pixels per point
        const float scale = ui().gameObject().GetComponent<UiCanvas>()->ScaleFor(screen);
        for (const GameObject* control : Controls()) {
            const ScreenRect r = UiLayout::Resolve(*control->GetComponent<UiRect>(), screen);
            EXPECT_GE(std::min(r.size().x, r.size().y), 44 * points - 0.01f)
                << where << "the control " << control->name() << " is " << Describe(r);
        }
        for (const Drawn& d : layer)
            if (const UiText* t = d.text ? d.obj->GetComponent<UiText>() : nullptr) {
                EXPECT_GE(t->fontSize * scale, 12 * points - 0.01f)
                    << where << d.name << " is " << t->fontSize * scale / points << " points high";
            }
        std::vector<bool> hidden(layer.size(), false);
        for (size_t i = 0; i < layer.size(); ++i)
            for (size_t j = i + 1; j < layer.size(); ++j)
                if (!layer[j].text && layer[j].alpha >= 0.95f &&
                    Inside(layer[i].box, layer[j].box) && !IsAncestor(layer[i].obj, layer[j].obj))
                    hidden[i] = true;
        for (size_t i = 0; i < layer.size(); ++i) {
            const Drawn& a = layer[i];
            EXPECT_TRUE(Inside(a.box, whole))
                << where << a.name << " is cut by the screen's edge " << Describe(a.box);
            if (a.text) {
                EXPECT_LE(a.box.size().x, a.rect.size().x + 0.5f)
                    << where << a.name << " runs out of its box " << Describe(a.rect);
            }
            if (hidden[i]) continue;
            for (size_t j = i + 1; j < layer.size(); ++j) {
                const Drawn& b = layer[j];
                if (hidden[j] || IsAncestor(a.obj, b.obj) || IsAncestor(b.obj, a.obj)) continue;
                if (a.control && a.control == b.control) continue;  // a slider's own parts
                EXPECT_FALSE(Intersect(a.box, b.box))
                    << where << a.name << " " << Describe(a.box) << " and " << b.name << " "
                    << Describe(b.box) << " overlap";
            }
        }
    }

    // The level buttons' badges stand clear of their numbers (the overlap check above lets a
    // control's own parts lie over each other).
    void ExpectMarksClearOfNumbers() {
        int marks = 0;
        const std::vector<Drawn> layer = Layer();
        for (const Drawn& badge : layer) {
            const GameObject* mark = badge.obj;
            while (mark && mark->name() != "BestMark" && mark->name() != "BonusMark")
                mark = mark->transform().parent();
            if (!mark || badge.text) continue;
            ++marks;
            for (const Drawn& number : layer)
                if (number.text && number.control == badge.control) {
                    EXPECT_FALSE(Intersect(badge.box, number.box))
                        << badge.name << " " << Describe(badge.box) << " covers " << number.name
                        << " " << Describe(number.box);
                }
        }
        // 984, 992 and 1000 with a star; 1000 with the runner and its line.
        EXPECT_EQ(marks, 5);
    }

    // Each screen with the longest values it shows.
    void ExpectEveryScreenClear() {
        ExpectNothingOverlaps("main menu");
        // The notices in the message panel, over the main menu they come up on: clear of its
        // title, its instructions line and its buttons.
        for (const char* notice :
             {"NOTICE_OTHER_COPY", "NOTICE_NO_SAVING", "NOTICE_SAVE_RESET", "SHOP_TOO_FEW_RINGS"}) {
            ui().ShowMessage(Strings::Get(notice));
            ExpectNothingOverlaps(std::string("message panel over the main menu, ") + notice);
            ui().MessagePanel->SetActive(false);
        }
        ui().ShowInstructions();
        ExpectNothingOverlaps("instructions over the main menu");
        Frames(250);  // the panel goes after 4 s
        ui().SelectLevelPressed();
        ui().PreviousLevelPagePressed();  // the last page: levels 981-1000
        ExpectNothingOverlaps("level select");
        // The same page with the best level on it: 1000, which is a bonus level too.
        manager().BestRound = 999;
        ui().ShowLevelSelect(true);
        ExpectNothingOverlaps("level select with the best level");
        ExpectMarksClearOfNumbers();
        ui().ShowLevelSelect(false);
        ui().ShowMainMenu(true);
        ui().SettingsPressed();
        ExpectNothingOverlaps("settings");
        ui().BackFromSettingsPressed();
        ui().ShowSkins(true);
        ui().PreviousSkin();  // the last skin, the dearest
        ExpectNothingOverlaps("skin shop");
        ui().NextSkin();  // skin 0, worn
        ExpectNothingOverlaps("skin shop, the skin worn");
        const int balance = manager().Rings();
        manager().SetRings(0);
        ui().PreviousSkin();
        ui().BuySkinPressed();  // 5000 short
        EXPECT_TRUE(ui().ShopMessage->gameObject().activeInHierarchy());
        ExpectNothingOverlaps("skin shop, a price too dear");
        manager().SetRings(balance);
        ui().ShowSkins(false);

        Play(0);
        const float finish = manager().TunnelGenerator->GetMaxDistance();
        for (const float distance : {0.0f, finish}) {
            // Seven-digit level, the longest track, four-digit rings.
            ui().UpdateStats(9999, distance, finish, 1234567);
            ExpectNothingOverlaps("HUD at " + std::to_string(int(distance)));
        }
        // The touch hints, then the same cards with the keyboard's and the pad's words.
        for (const char* input : {"M_", "KEYS_", "PAD_"}) {
            const std::string prefix = input;
            ui().Tut1Text->text = Strings::Get(prefix + "INST1");
            ui().Tut2Text->text = Strings::Get(prefix + "INST2");
            ui().Tut3Text->text = Strings::Get(prefix + "INST3");
            for (const Ref<GameObject>& hint : {ui().Tut1, ui().Tut2}) {
                hint->SetActive(true);
                ExpectNothingOverlaps("HUD with a hint, " + prefix + "INST");
                hint->SetActive(false);
            }
        }
        engine->settings().systemLanguage = "en";
        ui().PausePressed();
        ExpectNothingOverlaps("paused");
        ui().PausePressed();
        ui().SettingsPressed();
        ExpectNothingOverlaps("settings during a level");
        ui().BackFromSettingsPressed();

        runner().SetTotalRings(9999);
        manager().GameOver(true);
        ExpectNothingOverlaps("round-over after a win");
        ui().RestartLevelPressed();
        Frames(2);
        ui().NoteWallLoss(999, 998);
        runner().SetTotalRings(0);
        manager().GameOver(false);
        ExpectNothingOverlaps("round-over after a wall");
        ui().RestartLevelPressed();
        Frames(2);
        ui().NoteHitLoss(5, 4);  // the most an obstacle loss can find held
        manager().GameOver(false);
        ExpectNothingOverlaps("round-over after a hit");
    }
};

// The same screens in each language's table.
class ScreenLayoutIn : public ScreenLayout, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenLayoutIn, NothingOverlapsAndNothingIsTooSmallOnEveryShape) {
    language_ = GetParam();
    for (const ScreenSize& s : kSizes) {
        TearDown();  // a fresh game for each shape, its screens built in the language
        SetUp();
        ASSERT_EQ(&Strings::TableFor(engine->settings().systemLanguage),
                  &Strings::TableFor(language_));
        Size(s);
        ExpectEveryScreenClear();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutIn, ::testing::Values("en", "fr", "es", "pt"));

// With a notice up, as it comes up at the start of a second game on a saved game.
TEST_F(ScreenLayout, TheMainMenuLeavesTheRunnerInSight) {
    for (const ScreenSize& s : kSizes) {
        TearDown();
        SetUp();
        Size(s);
        ui().ShowMessage(Strings::Get("NOTICE_OTHER_COPY"));  // up for 3 s: the looks below
        for (int look = 0; look < 4; ++look, Frames(20)) {
            const std::optional<ScreenRect> body =
                MeshBox(runner().gameObject(), *Camera::Main(engine->scene()));
            ASSERT_TRUE(body) << s.w << "x" << s.h;
            for (const Drawn& d : Layer())
                EXPECT_FALSE(Intersect(d.box, *body))
                    << s.w << "x" << s.h << ": " << d.name << " " << Describe(d.box)
                    << " covers the runner " << Describe(*body);
        }
    }
}

TEST_F(ScreenLayout, TheWinRiseLeavesTheBonusBricksClear) {
    for (const ScreenSize& s : kSizes) {
        TearDown();
        SetUp();
        Size(s);
        manager().SetRings(12345);
        Play(1);                      // the first level's hints would still be up this early
        runner().SetTotalRings(100);  // a high rise
        // Just short of the last segment: the runner, starting from rest, reaches it soon.
        runner().Distance = manager().TunnelGenerator->GetMaxDistance() - 130;
        for (int i = 0; i < 240 && !runner().IsWinSequence(); ++i) Frames(1);
        ASSERT_TRUE(runner().IsWinSequence()) << s.w << "x" << s.h;
        // The HUD makes way from the next frame on (it updates before the runner does).
        for (int look = 0; look < 5; ++look) {
            Frames(look == 0 ? 1 : 30);
            if (!runner().IsWinSequence()) break;
            const ScreenRect whole{Vec2(0), Vec2(float(s.w), float(s.h))};
            for (const Ref<BonusBrickController>& brick : runner().GetBonusBricks()) {
                std::optional<ScreenRect> box =
                    MeshBox(brick->gameObject(), *Camera::Main(engine->scene()));
                if (!box || !Intersect(*box, whole)) continue;
                for (const Drawn& d : Layer())
                    EXPECT_FALSE(Intersect(d.box, *box))
                        << s.w << "x" << s.h << ": " << d.name << " " << Describe(d.box)
                        << " lies on a brick " << Describe(*box);
            }
        }
    }
}

}  // namespace
}  // namespace tr
