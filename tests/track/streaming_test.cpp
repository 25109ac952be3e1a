// The bonus course, the streaming windows of the course and the scenery, and the spinning
// sounds at game over.
#include "obstacles/spin_audio_controller.h"
#include "tests/track/course_fixture.h"

namespace tr::test {
namespace {

using Kind = ObstacleGenerator::Kind;

// Checks the bonus course's records and random draws, the distances at which updates switch course
// objects on and off, and the release of spinning sounds. The window tests start a level, update
// it with a runner distance and look records up by distance through At. A passed object has its
// sound released and is marked for destruction; flushing the scene then empties the record's
// Object, while the record itself stays in the list.
class Streaming : public CourseFixture {
  protected:
    // The record placed at distance d (the first one there).
    const TrackObj& At(float d) {
        for (const TrackObj& r : course().GetTrackObjects())
            if (r.Distance == d) return r;
        // ADD_FAILURE does not leave the function, so the first record is returned just to give
        // the caller a valid reference; the list must not be empty.
        ADD_FAILURE() << "no record at " << d;
        return course().GetTrackObjects().front();
    }
};

TEST_F(Streaming, BonusCourse) {
    StartLevel(7);  // shown as level 8
    ASSERT_TRUE(manager().BonusRound());
    EXPECT_EQ(tunnel().MaxRunRingCount, 32);
    const auto& records = course().GetTrackObjects();
    const auto& placements = course().GetPlacements();
    // Slots 3 to 27 hold two records each, an obstacle and then rings, and the finish adds one: 25
    // * 2 + 1 = 51.
    ASSERT_EQ(records.size(), 51u);
    for (int s = 3; s <= 27; ++s) {
        const size_t i = static_cast<size_t>(2 * (s - 3));
        EXPECT_EQ(Slot(records[i]), s);
        EXPECT_EQ(Slot(records[i + 1]), s);
        EXPECT_EQ(placements[i].kind, Kind::Obstacle);
        EXPECT_EQ(placements[i].pattern, 3);
        EXPECT_EQ(placements[i + 1].kind, Kind::Rings);
        const int q = placements[i + 1].pattern;
        EXPECT_TRUE(q == 0 || q == 1 || q == 3 || q == 8 || q == 9 || q == 10) << q;
    }
    EXPECT_EQ(placements.back().kind, Kind::Finish);
    EXPECT_EQ(records.back().Distance, 4000.0f);

    // Slots 0 to 2, 28 and 29 get no pair, yet each still uses up a draw, so the count is 30 and
    // not 25.
    Random::Global().Seed(7);
    course().GenerateBonusObstacles();
    EXPECT_TRUE(SameState(Random::Global().GetState(), StateAfter(7, 30)))
        << "one draw for each of slots 0 to 29";
}

TEST_F(Streaming, EverythingStartsSwitchedOff) {
    StartLevel(3);
    for (const TrackObj& r : course().GetTrackObjects()) EXPECT_FALSE(r.Object->activeSelf());
    for (const TrackObj& r : scenery().GetTrackObjects()) EXPECT_FALSE(r.Object->activeSelf());
}

TEST_F(Streaming, CourseWindowAtRunnerStart) {
    StartLevel(0);
    tunnel().UpdateTrack(0);
    for (const TrackObj& r : course().GetTrackObjects())
        EXPECT_EQ(r.Object->activeSelf(), r.Distance >= 375 && r.Distance <= 1375) << r.Distance;
    EXPECT_FALSE(At(1500).Object->activeSelf()) << "1500 is not ahead of 0 by less than 1500";
    // Now 1500 is about 1499.99 ahead, just inside the window.
    course().UpdateObjects(0.01f);
    EXPECT_TRUE(At(1500).Object->activeSelf());
}

TEST_F(Streaming, CourseLowerBoundIsStrict) {
    StartLevel(0);
    course().UpdateObjects(625);  // 375 lies exactly 250 behind
    EXPECT_FALSE(At(375).Object->activeSelf());
    EXPECT_TRUE(At(500).Object->activeSelf());
    course().UpdateObjects(624);
    EXPECT_TRUE(At(375).Object->activeSelf());
}

TEST_F(Streaming, PassedObjectsAreReleasedAndDestroyed) {
    StartLevel(0);
    course().UpdateObjects(1800);  // switches on 1625 ... 3250
    GameObject& near = *At(1875).Object;
    GameObject& far = *At(2000).Object;
    ASSERT_TRUE(near.activeSelf() && far.activeSelf());
    SpinAudioController& spin = near.AddComponent<SpinAudioController>();
    course().UpdateObjects(1975);  // 1875 is exactly 100 behind: stays
    EXPECT_FALSE(near.IsPendingDestroy());
    EXPECT_FALSE(spin.IsReleased());
    course().UpdateObjects(1975.5f);
    EXPECT_TRUE(spin.IsReleased());
    EXPECT_TRUE(near.IsPendingDestroy());
    EXPECT_FALSE(far.IsPendingDestroy());
    // The flush ends the life of near and spin, so neither may be used after it; the checks below
    // go through the record instead.
    scene().FlushDestroyed();
    EXPECT_FALSE(At(1875).Object);
    EXPECT_TRUE(At(2000).Object);
    course().UpdateObjects(1975.5f);  // a destroyed record is skipped for good
    EXPECT_EQ(course().GetTrackObjects().size(), 27u);
}

TEST_F(Streaming, StopAllSpinAudioSkipsDestroyedObjects) {
    StartLevel(0);
    // Held as Ref because the controller at 375 dies before the checks, and its Ref then reads as
    // empty.
    std::vector<Ref<SpinAudioController>> spins;
    for (float d : {375.0f, 500.0f, 3000.0f})
        spins.emplace_back(&At(d).Object->AddComponent<SpinAudioController>());
    scene().DestroyImmediate(*At(375).Object);
    course().StopAllSpinAudio();
    EXPECT_FALSE(spins[0]);
    EXPECT_TRUE(spins[1]->IsReleased());
    EXPECT_TRUE(spins[2]->IsReleased()) << "switched off, still released";
    EXPECT_FALSE(At(3000).Object->activeSelf());
}

TEST_F(Streaming, GameOverSilencesTheCourse) {
    StartLevel(0);
    Ref<SpinAudioController> spin(&At(375).Object->AddComponent<SpinAudioController>());
    // The test does not call StopAllSpinAudio itself, so the release has to come from GameOver.
    manager().GameOver(false);
    EXPECT_TRUE(spin->IsReleased());
}

}  // namespace
}  // namespace tr::test
