// The game camera never loses the runner behind the course: on a level the pilot plays, in
// every frame where a piece of the course stands in the line of sight from the camera to
// the runner's figure (or within a few units of the camera), the runner still shows through
// it. "Shows" is measured in the picture: the runner's own pixels (where painting the figure
// black changes the picture with the course taken away) must change the real picture too, so
// no opaque piece is drawn over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/mesh.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"
#include "tests/support/mesh_corners.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

// Whether the segment from `a` to `b` (world) passes through the mesh's box, in the mesh's
// own frame (a slab test), or the box comes within `near` units of `a`.
bool InTheWay(const MeshFilter& f, const Vec3& a, const Vec3& b, float near) {
    const Mat4& m = f.transform().localToWorld();
    const Mat4 inv = glm::inverse(m);
    const Vec3 lo = f.mesh->boundsMin(), hi = f.mesh->boundsMax();
    const Vec3 la(inv * Vec4(a, 1)), lb(inv * Vec4(b, 1));
    // The point of the box nearest the camera, measured in the world.
    const Vec3 nearest(m * Vec4(glm::clamp(la, lo, hi), 1));
    if (glm::distance(nearest, a) < near) return true;
    float t0 = 0, t1 = 1;
    const Vec3 d = lb - la;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-6f) {
            if (la[k] < lo[k] || la[k] > hi[k]) return false;
            continue;
        }
        float s0 = (lo[k] - la[k]) / d[k], s1 = (hi[k] - la[k]) / d[k];
        if (s0 > s1) std::swap(s0, s1);
        t0 = std::max(t0, s0), t1 = std::min(t1, s1);
        if (t0 > t1) return false;
    }
    return true;
}

bool Differs(const Vec3& a, const Vec3& b, float by) {
    return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(by)));
}

class CameraViewClear : public OffscreenGame {
  protected:
    static constexpr int kW = 360, kH = 640;
    GameManager& manager() { return Archon::Instance().GameManager(); }
    PlayerController& runner() { return *manager().PlayerController; }

    // The course's pieces (the tunnel's children) that stand in the line of sight from the
    // camera to any corner of the runner's figure, or within 3 units of the camera.
    std::vector<const GameObject*> PiecesInTheWay(const Camera& cam) {
        std::vector<const GameObject*> out;
        const Vec3 eye = cam.transform().position();
        const std::vector<Vec3> figure = MeshCorners(*runner().GetPlayerModel(), false);
        for (const auto& child : manager().TunnelGenerator->transform().children()) {
            if (!child->activeInHierarchy()) continue;
            std::vector<MeshFilter*> meshes;
            child->GetComponentsInChildren<MeshFilter>(meshes, false);
            for (const MeshFilter* f : meshes) {
                const MeshRenderer* r = f->gameObject().GetComponent<MeshRenderer>();
                if (!f->mesh || !r || r->materials.empty() ||
                    r->material()->blend != BlendMode::Opaque)
                    continue;
                const bool hit = std::any_of(figure.begin(), figure.end(), [&](const Vec3& c) {
                    return InTheWay(*f, eye, c, 3.0f);
                });
                if (hit) {
                    out.push_back(child.get());
                    break;
                }
            }
        }
        return out;
    }

    // Paints the runner's figure in `paint`, or back in its own materials with none.
    void Paint(const std::shared_ptr<Material>& paint) {
        std::vector<MeshRenderer*> renderers;
        runner().GetPlayerModel()->GetComponentsInChildren<MeshRenderer>(renderers);
        if (paint) own_paint_.clear();
        for (size_t i = 0; i < renderers.size(); ++i) {
            if (paint) {
                own_paint_.push_back(renderers[i]->materials[0]);
                renderers[i]->materials[0] = paint;
            } else {
                renderers[i]->materials[0] = own_paint_[i];
            }
        }
    }
    // Of the runner's own pixels (see the file's head), the share that still show. The
    // figure is painted black to see where it shows: taking it away would also take away
    // what the camera keeps in sight.
    double RunnerShowing(const Camera& cam, int& own) {
        auto black = std::make_shared<Material>();
        black->color = Vec4(0, 0, 0, 1);
        const Picture real = Draw();
        Paint(black);
        const Picture dark = Draw();
        std::vector<GameObject*> course;
        for (const auto& child : manager().TunnelGenerator->transform().children())
            if (child->activeSelf()) course.push_back(child.get());
        for (GameObject* o : course) o->SetActive(false);
        const Picture bare_dark = Draw();
        Paint(nullptr);
        const Picture bare = Draw();
        for (GameObject* o : course) o->SetActive(true);

        // The figure's rectangle on screen.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const Vec3& c : MeshCorners(*runner().GetPlayerModel(), false)) {
            const Vec3 s = cam.WorldToScreenPoint(c);
            lo = glm::min(lo, Vec2(s)), hi = glm::max(hi, Vec2(s));
        }
        const int x0 = std::max(0, int(lo.x)), x1 = std::min(kW, int(hi.x) + 1);
        const int y0 = std::max(0, int(lo.y)), y1 = std::min(kH, int(hi.y) + 1);
        own = 0;
        int showing = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (!Differs(bare.At(x, y), bare_dark.At(x, y), 0.1f)) continue;
                ++own;
                showing += Differs(real.At(x, y), dark.At(x, y), 0.03f) ? 1 : 0;
            }
        return own ? double(showing) / own : 1.0;
    }

    std::vector<std::shared_ptr<Material>> own_paint_;
};

TEST_F(CameraViewClear, TheRunnerShowsThroughWhatStandsBeforeTheCamera) {
    Open(kW, kH);
    if (!Ready()) return;
    Frames(1);
    // Level 16 as shown: a bonus level, whose tall striped bars the camera passes.
    Archon::Instance().UIController().EnterLevel(15);
    Autopilot pilot;
    const Camera& cam = *Camera::Main(engine->scene());
    int blocked = 0, checked = 0;
    std::vector<std::string> hidden;
    // Its first 12 seconds: the banner over the start and three bars the camera passes.
    for (int frame = 1; frame < 60 * 12 && manager().GameStarted; ++frame) {
        engine->input().BeginFrame();
        pilot.Feed(*engine);
        engine->Tick(1.0f / 60.0f);
        if (!manager().GameStarted || runner().IsWinSequence()) break;
        const std::vector<const GameObject*> pieces = PiecesInTheWay(cam);
        if (pieces.empty()) continue;
        ++blocked;
        if (blocked % 3 != 1) continue;  // every third such frame: the pieces move slowly
        ++checked;
        int own = 0;
        const double showing = RunnerShowing(cam, own);
        if (showing < 0.9) {
            std::ostringstream o;
            o << "frame " << frame << " at " << runner().Distance << ": " << showing * 100
              << " % of " << own << " pixels show, behind " << pieces.front()->name();
            hidden.push_back(o.str());
        }
    }
    EXPECT_GT(checked, 5) << "the level should put pieces before the camera";
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " of " << checked
                                << " frames hide the runner, first " << hidden.front();
}

}  // namespace
}  // namespace tr::test
