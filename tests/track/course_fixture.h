#pragma once
// Levels started the way the menus start them, with handles on the tunnel's generators.
#include "platform/random.h"
#include "tests/support/game_fixture.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"
#include "track/tunnel_generator.h"

namespace tr::test {

class CourseFixture : public GameFixture {
  protected:
    void StartLevel(int level) { manager().StartGame(level); }
    TunnelGenerator& tunnel() { return *manager().TunnelGenerator; }
    ObstacleGenerator& course() { return *tunnel().gameObject().GetComponent<ObstacleGenerator>(); }
    SceneryGenerator& scenery() { return *tunnel().gameObject().GetComponent<SceneryGenerator>(); }

  public:
    static int Slot(const TrackObj& r) {
        return static_cast<int>(r.Distance / TunnelGenerator::SegmentLength);
    }

  protected:
    // The generator's state after `draws` draws from `seed`.
    static Random::State StateAfter(int seed, int draws) {
        Random::Global().Seed(seed);
        for (int i = 0; i < draws; ++i) Random::Global().Next();
        return Random::Global().GetState();
    }
    static bool SameState(const Random::State& a, const Random::State& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

}  // namespace tr::test
