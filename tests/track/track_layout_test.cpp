// The segment chain and its distance queries, on tracks built the way a level start builds
// them.
#include <cmath>

#include "tests/support/game_fixture.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

class TrackLayout : public GameFixture {
  protected:
    // The generator is fetched after StartGame, so the tests see the track that this level start
    // built.
    TunnelGenerator& StartLevel(int level) {
        manager().StartGame(level);
        return *manager().TunnelGenerator;
    }
};

// A tolerance of 0 demands exact equality, which the tests use for the origin.
void ExpectNear(const Vec3& v, const Vec3& want, float tol) {
    EXPECT_NEAR(v.x, want.x, tol);
    EXPECT_NEAR(v.y, want.y, tol);
    EXPECT_NEAR(v.z, want.z, tol);
}

TEST_F(TrackLayout, TrackLengthByLevelAndBonusFlag) {
    struct Case {
        int level;
        bool bonus;
        int segments;
    };
    // The length grows by 32 segments every 8 levels and stops at 128, from level 24 on. The bonus
    // flag overrides the level: 23 and even 999 give 32.
    const Case cases[] = {{0, false, 32},   {7, false, 32},    {8, false, 64},
                          {15, false, 64},  {16, false, 96},   {23, true, 32},
                          {24, false, 128}, {999, false, 128}, {999, true, 32}};
    for (const Case& c : cases) {
        EXPECT_EQ(TunnelGenerator::GetTrackLength({c.level, c.bonus, c.level}), c.segments)
            << "level " << c.level;
    }
    EXPECT_EQ(TunnelGenerator::GetTrackSpeed(3), 130.0f);
}

TEST_F(TrackLayout, LevelZeroChain) {
    TunnelGenerator& t = StartLevel(0);
    EXPECT_EQ(t.MaxRunRingCount, 32);
    // Two segments follow the run's 32, so the chain continues past the finish. The maximum
    // distance still ends at the run, 32 * 125 = 4000.
    EXPECT_EQ(t.RingCount, 34);
    EXPECT_EQ(t.Segments().size(), 34u);
    EXPECT_EQ(t.GetMaxDistance(), 4000.0f);
    for (int i = 0; i < t.RingCount; ++i) {
        EXPECT_EQ(t.GetTrackSegment(i).Distance, 125.0f * static_cast<float>(i));
        EXPECT_EQ(t.GetTrackSegment(i).Type, 0);
        // Block positions 29 to 31 are the wide zone. Segments 32 and 33 begin a new block and are
        // narrow again.
        EXPECT_EQ(t.GetTrackSegment(i).Radius, i % 32 < 29 ? 50.0f : 100.0f) << i;
    }
}

TEST_F(TrackLayout, SegmentPositionsFollowTheWeave) {
    TunnelGenerator& t = StartLevel(8);  // 66 segments: reaches segment 64
    ExpectNear(t.GetTrackSegment(0).Position, Vec3(0, 0, 0), 0);
    ExpectNear(t.GetTrackSegment(1).Position, Vec3(18.855f, -19.078f, 122.088f), 0.002f);
    ExpectNear(t.GetTrackSegment(2).Position, Vec3(54.202f, -56.085f, 236.132f), 0.002f);
    // The sideways and vertical weave cancels out over 32 segments. Because the path winds, it
    // advances 2944 along z instead of 4000, and twice that after 64 segments; the tolerance grows
    // with the summed rounding error.
    ExpectNear(t.GetTrackSegment(32).Position, Vec3(0, 0, 2944.0f), 0.05f);
    ExpectNear(t.GetTrackSegment(64).Position, Vec3(0, 0, 5888.0f), 0.1f);
    for (int i = 1; i < t.RingCount; ++i) {
        const TrackSegment& a = t.GetTrackSegment(i - 1);
        // A segment begins where its predecessor ends: the predecessor's rotation, not its own,
        // carries the 125 units forward.
        ExpectNear(t.GetTrackSegment(i).Position,
                   a.Position + RotateByEuler(a.Rotation, Vec3(0, 0, 125)), 1e-3f);
    }
}

TEST_F(TrackLayout, SegmentRotations) {
    TunnelGenerator& t = StartLevel(0);
    // Pitch and yaw both follow 45 * sin((i + 1) * pi / 16): segment 7 is at the peak, 15 back at
    // zero, 23 at the trough, and segment 0 already has 8.7791.
    ExpectNear(t.GetTrackSegment(7).Rotation, Vec3(45, 45, 0), 1e-4f);
    ExpectNear(t.GetTrackSegment(15).Rotation, Vec3(0, 0, 0), 1e-4f);
    ExpectNear(t.GetTrackSegment(23).Rotation, Vec3(-45, -45, 0), 1e-4f);
    ExpectNear(t.GetTrackSegmentStartRotationAtDistance(0), Vec3(8.7791f, 8.7791f, 0), 1e-4f);
    ExpectNear(t.GetTrackSegmentRotationAtDistance(62.5f), Vec3(13.0f, 13.0f, 0), 0.05f);
    const Vec3 mean = (t.GetTrackSegment(0).Rotation + t.GetTrackSegment(1).Rotation) * 0.5f;
    ExpectNear(t.GetTrackSegmentRotationAtDistance(62.5f), mean, 1e-4f);
}

TEST_F(TrackLayout, IndexAndInterpolatingQueries) {
    TunnelGenerator& t = StartLevel(0);
    EXPECT_EQ(t.GetTrackSegmentIndexAtDistance(0), 0);
    EXPECT_EQ(t.GetTrackSegmentIndexAtDistance(124.9f), 0);
    EXPECT_EQ(t.GetTrackSegmentIndexAtDistance(125), 1);
    // Negative and NaN distances give -1, while a distance past the end is held at the last
    // segment, 33.
    EXPECT_EQ(t.GetTrackSegmentIndexAtDistance(-0.01f), -1);
    EXPECT_EQ(t.GetTrackSegmentIndexAtDistance(std::nanf("")), -1);
    EXPECT_EQ(t.GetTrackSegmentIndexAtDistance(1e9f), 33);
    // Before the start there is no position, so callers must test the optional before
    // dereferencing it; the radius query falls back to 50 instead.
    EXPECT_FALSE(t.GetTrackSegmentPositionAtDistance(-0.01f).has_value());
    EXPECT_EQ(t.GetTrackSegmentRadiusAtDistance(-0.01f), 50.0f);
    ExpectNear(*t.GetTrackSegmentPositionAtDistance(0), Vec3(0), 0);
    // Halfway from segment 28 at 3500, radius 50, to segment 29 at 3625, radius 100. At 3700 both
    // neighbours have radius 100.
    EXPECT_FLOAT_EQ(t.GetTrackSegmentRadiusAtDistance(3562.5f), 75.0f);
    EXPECT_FLOAT_EQ(t.GetTrackSegmentRadiusAtDistance(3700.0f), 100.0f);
    // The last segment has no successor to blend towards, so its own radius is returned.
    EXPECT_EQ(t.GetTrackSegmentRadiusAtDistance(33 * 125.0f), t.GetTrackSegment(33).Radius);
    // Halfway between two segment starts.
    const Vec3 half = (t.GetTrackSegment(4).Position + t.GetTrackSegment(5).Position) * 0.5f;
    ExpectNear(*t.GetTrackSegmentPositionAtDistance(562.5f), half, 1e-3f);
    // At a segment start every query gives the segment's own values exactly.
    const TrackSegment& s = t.GetTrackSegment(9);
    EXPECT_EQ(*t.GetTrackSegmentPositionAtDistance(s.Distance), s.Position);
    EXPECT_EQ(t.GetTrackSegmentRotationAtDistance(s.Distance), s.Rotation);
    // The start rotation is not interpolated: 100 units into the segment it is still the segment's
    // own.
    EXPECT_EQ(t.GetTrackSegmentStartRotationAtDistance(s.Distance + 100), s.Rotation);
}

TEST_F(TrackLayout, ChainIgnoresTheRandomGenerator) {
    TunnelGenerator& first = StartLevel(3);
    // Taken by value, since the next level start may rebuild the chain that a reference would
    // point to.
    const std::vector<TrackSegment> a = first.Segments();
    TunnelGenerator& second = StartLevel(5);  // same length, other seed
    ASSERT_EQ(second.Segments().size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without tolerance: the same steps on the same inputs must give
        // identical floats, so any random influence would show.
        EXPECT_EQ(second.Segments()[i].Position, a[i].Position);
        EXPECT_EQ(second.Segments()[i].Rotation, a[i].Rotation);
    }
}

}  // namespace
}  // namespace tr::test
