// A whole long level played through in the real scene: every kind of moving obstacle, monster,
// prop and pickup is switched on, runs, and is destroyed behind the runner (under the
// sanitizers, so a dangling reference or a bad index in any of them shows).
#include <set>
#include <string>
#include <typeinfo>

#include "app/autopilot.h"
#include "names/tags.h"
#include "obstacles/back_forth_controller.h"
#include "obstacles/barrier1_controller.h"
#include "obstacles/collectible.h"
#include "obstacles/face_camera_controller.h"
#include "obstacles/ghost_controller.h"
#include "obstacles/ice_controller.h"
#include "obstacles/monster2_controller.h"
#include "obstacles/monster3_controller.h"
#include "obstacles/monster_controller.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/open_controller.h"
#include "obstacles/ring_controller.h"
#include "obstacles/roll_controller.h"
#include "obstacles/roll_launcher.h"
#include "obstacles/scale_controller.h"
#include "obstacles/slammer_controller.h"
#include "obstacles/spin_audio_controller.h"
#include "obstacles/spin_controller.h"
#include "obstacles/start_pose_controllers.h"
#include "obstacles/wall_controller.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

class LevelBehaviours : public GameFixture {};

// Level 34 as shown: its course holds a pattern of every kind.
TEST_F(LevelBehaviours, EveryKindRunsAndGoesOnALongLevel) {
    Frame();
    manager().StartGame(33);
    PlayerController& runner = *manager().PlayerController;
    runner.SetTotalRings(1000000);  // walls and hits cost rings, never the run
    const std::vector<TrackObj>& records = manager()
                                               .TunnelGenerator->gameObject()
                                               .GetComponent<ObstacleGenerator>()
                                               ->GetTrackObjects();

    std::set<std::string> started;  // component kinds that ran
    std::set<std::string> tags;     // tags of pickups and panes that were live
    bool rolled = false;
    std::vector<Component*> parts;
    auto note = [&](GameObject& root) {
        for (GameObject *stack[16] = {&root}, **top = stack + 1; top != stack;) {
            GameObject* o = *--top;
            if (!o->activeSelf()) continue;
            for (const auto& c : o->components()) {
                if (!c->HasStarted()) continue;
                started.insert(typeid(*c).name());
                if (auto* ob = dynamic_cast<Obstacle1Controller*>(c.get()); ob && ob->Roll)
                    rolled = true;
            }
            if (o->CompareTag(tags::kSmash) || o->CompareTag(tags::kGold) ||
                o->CompareTag(tags::kShield))
                tags.insert(o->tag());
            for (const auto& child : o->transform().children())
                if (top < stack + 16) *top++ = child.get();
        }
    };

    Autopilot pilot;
    const float dt = 1.0f / 30.0f;
    int frames = 0;
    while (!manager().IsGameOver && frames < 30 * 400) {
        Frames(1, dt, [&](int) { pilot.Feed(*engine); });
        ++frames;
        for (const TrackObj& r : records)
            if (GameObject* obj = r.Object.get(); obj && obj->activeSelf()) note(*obj);
    }
    ASSERT_TRUE(manager().IsGameOver) << "still running at " << runner.Distance;

    const char* expected[] = {
        typeid(Obstacle1Controller).name(),  typeid(RollController).name(),
        typeid(RollLauncher).name(),         typeid(MonsterController).name(),
        typeid(Monster2Controller).name(),   typeid(Monster3Controller).name(),
        typeid(BackForthController).name(),  typeid(Barrier1Controller).name(),
        typeid(Block1Controller).name(),     typeid(Tree1Controller).name(),
        typeid(Boulder1Controller).name(),   typeid(GhostController).name(),
        typeid(IceController).name(),        typeid(OpenController).name(),
        typeid(ScaleController).name(),      typeid(SlammerController).name(),
        typeid(SpinController).name(),       typeid(RingController).name(),
        typeid(FaceCameraController).name(), typeid(SpinAudioController).name(),
        typeid(Collectible).name()};
    for (const char* kind : expected) EXPECT_TRUE(started.count(kind)) << kind << " never ran";
    EXPECT_TRUE(rolled) << "no rolling obstacle set off";
    EXPECT_EQ(tags, (std::set<std::string>{tags::kSmash, tags::kGold, tags::kShield}));

    // Everything but the finish line has gone behind the runner.
    int left = 0;
    for (size_t i = 0; i + 1 < records.size(); ++i) left += records[i].Object ? 1 : 0;
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace tr::test
