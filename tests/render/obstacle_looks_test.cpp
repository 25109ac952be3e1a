// The obstacle patterns as drawn. Each kind of piece is one shared mesh, so a pattern costs a
// few draw calls however many copies of it stand in view, and a frame of the game with any
// pattern close ahead stays within the High budget of 150 draw calls. With
// TUNNEL_PATTERN_SHOTS set to a folder, each pattern's frame is also written there as
// pattern-<n><a, b, c>.png at 720 x 1280, a third of a second apart (the look-book the art is
// checked against).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/track_templates.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "obstacles/pane_shatter.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "runner/player_controller.h"
#include "runner/runner_effects.h"
#include "tests/render/game_frame_fixture.h"
#include "track/level_plan.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

constexpr int kPatterns = 25;

struct Cost {
    int draws = 0;  // distinct mesh and material pairs: one instanced draw each
    size_t triangles = 0;
};

Cost PatternCost(GameObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    std::set<std::pair<const Mesh*, const Material*>> pairs;
    Cost cost;
    for (MeshRenderer* r : renderers) {
        const MeshFilter* f = r->gameObject().GetComponent<MeshFilter>();
        if (!f || !f->mesh) continue;
        pairs.insert({f->mesh.get(), r->materials.empty() ? nullptr : r->materials[0].get()});
        cost.triangles += f->mesh->triangles().size() / 3;
    }
    cost.draws = static_cast<int>(pairs.size());
    return cost;
}

TEST(ObstacleLooks, EveryPatternDrawsInAFewSharedMeshes) {
    Engine engine;
    const TemplateList patterns = BuildObstaclePatterns(engine.scene());
    ASSERT_EQ(patterns.size(), static_cast<size_t>(kPatterns));
    for (int i = 0; i < kPatterns; ++i) {
        const Cost cost = PatternCost(*patterns[static_cast<size_t>(i)].get());
        EXPECT_GE(cost.draws, 1) << "pattern " << i << " draws nothing";
        EXPECT_LE(cost.draws, 6) << "pattern " << i;
        EXPECT_LE(cost.triangles, 12000u) << "pattern " << i;
    }
}

// A level (0-based, not a bonus) whose course holds obstacle pattern `pattern`, and where.
struct Sighting {
    int level = -1;
    float distance = 0;
};

Sighting FindPattern(int pattern) {
    for (int level = 0; level < 48; ++level) {
        if (GameManager::IsBonusLevel(level)) continue;
        const LevelPlan plan = PlanLevel({level, false, level}, BuildingTemplateCount(),
                                         TunnelGenerator::kDefaultSegmentRadius, Random::Global());
        for (const CoursePlacement& r : plan.course)
            if (r.kind == CourseKind::Obstacle && r.pattern == pattern && r.distance > 600)
                return {level, r.distance};
    }
    return {};
}

class PatternFrames : public OffscreenGame {};

// From the runner's feet towards the tunnel's axis.
Vec3 TrackUp(const PlayerController& runner) {
    return runner.transform().rotation() * Vec3(0, 1, 0);
}

TEST_F(PatternFrames, EachPatternAheadStaysWithinTheHighBudget) {
    const char* shots = std::getenv("TUNNEL_PATTERN_SHOTS");
    Open(shots ? 720 : 360, shots ? 1280 : 640);
    if (!Ready()) return;
    Frames(1);
    for (int p = 0; p < kPatterns; ++p) {
        const Sighting at = FindPattern(p);
        ASSERT_GE(at.level, 0) << "pattern " << p << " is on no level";
        Archon::Instance().UIController().EnterLevel(at.level);
        engine->settings().qualityLevel = 2;
        GameManager& gm = Archon::Instance().GameManager();
        // Contacts off: the runner is dropped in among the previous slot's pieces.
        gm.PlayerController->gameObject().GetComponent<Rigidbody>()->enabled = false;
        gm.PlayerController->Distance = at.distance - 5;
        Frames(24);
        Draw();
        EXPECT_LT(front_end->renderer()->stats().drawCalls, 150)
            << "pattern " << p << " on level " << at.level + 1;
        if (shots) {
            // Three moments a third of a second apart: moving pieces are caught mid-move.
            GameObject& ui = Archon::Instance().UIController().gameObject();
            ui.SetActive(false);
            for (const char* moment : {"a", "b", "c"}) {
                Draw();
                std::string error;
                EXPECT_TRUE(front_end->SaveScreenshot(
                    std::string(shots) + "/pattern-" + std::to_string(p) + moment + ".png", error))
                    << error;
                Frames(20);
            }
            ui.SetActive(true);
        }
    }
}

// The runner's effects, each switched on alone mid-run on level 25: each shows round the
// runner (the picture there changes) and the frame stays within the High budget.
TEST_F(PatternFrames, EachRunnerEffectShowsWithinTheHighBudget) {
    const char* shots = std::getenv("TUNNEL_PATTERN_SHOTS");
    Open(shots ? 720 : 360, shots ? 1280 : 640);
    if (!Ready()) return;
    Frames(1);
    Archon::Instance().UIController().EnterLevel(24);
    engine->settings().qualityLevel = 2;
    PlayerController& runner = *Archon::Instance().GameManager().PlayerController;
    runner.gameObject().GetComponent<Rigidbody>()->enabled = false;
    runner.Distance = 3000;
    Frames(40);
    // Everything round the runner holds still from here: its step and its pose stop.
    Archon::Instance().GameManager().GameStarted = false;
    runner.GetCharacterAnimator()->speed = 0;
    Archon::Instance().UIController().gameObject().SetActive(false);
    DeactivateEffect(runner.ParticleStream);
    Frames(2);
    const Picture plain = Draw();
    const std::pair<const char*, Ref<GameObject>> effects[] = {{"trail", runner.ParticleStream},
                                                               {"rocket", runner.UpParticleStream},
                                                               {"shield", runner.ShieldParticles},
                                                               {"dash", runner.DashParticles},
                                                               {"explosion", runner.Explosion}};
    const Vec3 standing = runner.transform().position();
    for (const auto& [name, effect] : effects) {
        // The rocket fires down from a hovering runner: lift it off the floor for that one.
        const bool rocket = effect == runner.UpParticleStream;
        runner.transform().SetPosition(standing + (rocket ? TrackUp(runner) * 18.0f : Vec3(0)));
        ActivateEffect(effect);
        Frames(20);  // a third of a second: the streams have built up, the bursts still fly
        const Picture p = Draw();
        EXPECT_LT(front_end->renderer()->stats().drawCalls, 150) << name;
        int changed = 0;
        const int w = p.width, h = p.height;
        for (int y = h * 15 / 100; y < h * 55 / 100; ++y)  // round the runner
            for (int x = w / 4; x < w * 3 / 4; ++x)
                if (glm::length(p.At(x, y) - plain.At(x, y)) > 0.08f) ++changed;
        EXPECT_GT(changed, w * h / 300) << name << " does not show";
        if (shots) {
            std::string error;
            EXPECT_TRUE(
                front_end->SaveScreenshot(std::string(shots) + "/effect-" + name + ".png", error))
                << error;
        }
        DeactivateEffect(effect);
        Frames(1);
    }
}

// The smash pane of pattern 18 broken by a dash: its glass goes and its shards fly on with
// the dash, bright against the tunnel.
TEST_F(PatternFrames, ADashedPaneBurstsIntoShards) {
    const char* shots = std::getenv("TUNNEL_PATTERN_SHOTS");
    Open(shots ? 720 : 360, shots ? 1280 : 640);
    if (!Ready()) return;
    Frames(1);
    const Sighting at = FindPattern(18);
    ASSERT_GE(at.level, 0);
    Archon::Instance().UIController().EnterLevel(at.level);
    engine->settings().qualityLevel = 2;
    PlayerController& runner = *Archon::Instance().GameManager().PlayerController;
    runner.gameObject().GetComponent<Rigidbody>()->enabled = false;
    runner.Distance = at.distance - 5;
    Frames(24);
    Archon::Instance().UIController().gameObject().SetActive(false);
    std::vector<PaneShatter*> panes;
    engine->scene().FindObjectsOfType(panes);
    ASSERT_FALSE(panes.empty());
    const Picture whole = Draw();
    runner.StartJump();
    Frames(1);
    runner.StartJump();  // the dash
    for (PaneShatter* pane : panes) pane->OnTriggerEnter(runner.gameObject());
    Frames(8);
    const Picture broken = Draw();
    EXPECT_TRUE(panes.front()->broken());
    EXPECT_LT(front_end->renderer()->stats().drawCalls, 150);
    // Shards: light, bluish-white specks where the glass was (the upper middle).
    const int w = broken.width, h = broken.height;
    auto shard = [](const Vec3& c) { return c.z > 0.75f && c.x > 0.6f && c.y > 0.75f; };
    const int before = whole.Count(w / 4, h / 2, w * 3 / 4, h * 9 / 10, shard);
    const int after = broken.Count(w / 4, h / 2, w * 3 / 4, h * 9 / 10, shard);
    EXPECT_GT(after, before + w * h / 1000) << "no shards to be seen";
    if (shots) {
        std::string error;
        EXPECT_TRUE(front_end->SaveScreenshot(std::string(shots) + "/pane-shattered.png", error))
            << error;
    }
}

}  // namespace
}  // namespace tr::test
