// The tunnel surface: buffer sizes, the cursors, the rings and their copies, the texture
// bands, the strips and the engine mesh.
#include "platform/mesh.h"
#include "tests/support/game_fixture.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

class TunnelMesh : public GameFixture {
  protected:
    TunnelGenerator& StartLevel(int level) {
        manager().StartGame(level);
        return *manager().TunnelGenerator;
    }
};

TEST_F(TunnelMesh, BufferSizesAndUsedCounts) {
    struct Case {
        int level, sections, nv, nfi;
    };
    for (const Case c : {Case{0, 34, 748, 2040}, Case{24, 130, 2860, 7800}}) {
        TunnelGenerator& t = StartLevel(c.level);
        ASSERT_EQ(t.RingCount, c.sections);
        int nv = 0, nfi = 0;
        t.CalculateVertexCounts(nv, nfi);
        EXPECT_EQ(nv, c.nv);
        EXPECT_EQ(nfi, c.nfi);
        EXPECT_EQ(static_cast<int>(t.Vertices().size()), c.nv);
        EXPECT_EQ(static_cast<int>(t.Uvs().size()), c.nv);
        EXPECT_EQ(static_cast<int>(t.Indices().size()), c.nfi);
        // Ring 0 once, every later ring twice; one strip per pair of neighbours.
        EXPECT_EQ(t.NextV(), (2 * c.sections - 1) * 11);
        EXPECT_EQ(t.NextUv(), c.nv);
        EXPECT_EQ(t.NextIndex(), (c.sections - 1) * 60);
        EXPECT_EQ(t.NextVIndex(), (c.sections - 1) * 22);
        // What is not written stays zero.
        for (int i = t.NextV(); i < c.nv; ++i)
            EXPECT_EQ(t.Vertices()[static_cast<size_t>(i)], Vec3(0));
        for (int i = t.NextIndex(); i < c.nfi; ++i)
            EXPECT_EQ(t.Indices()[static_cast<size_t>(i)], 0u);
    }
    EXPECT_EQ(StartLevel(0).NextV(), 737);
    EXPECT_EQ(StartLevel(0).NextIndex(), 1980);
}

TEST_F(TunnelMesh, FirstRingLocalPoints) {
    // Ring 0 stands at the origin, unrotated: its points are the section's local points.
    TunnelGenerator& t = StartLevel(0);
    const Vec2 want[11] = {{285.317f, -92.705f},
                           {47.553f, -15.451f},
                           {40.451f, -29.389f},
                           {29.389f, -40.451f},
                           {15.451f, -47.553f},
                           {0, -50},
                           {-15.451f, -47.553f},
                           {-29.389f, -40.451f},
                           {-40.451f, -29.389f},
                           {-47.553f, -15.451f},
                           {-300, 0}};
    for (int j = 0; j < 11; ++j) {
        const Vec3& v = t.Vertices()[static_cast<size_t>(j)];
        EXPECT_NEAR(v.x, want[j].x, 0.002f) << j;
        EXPECT_NEAR(v.y, want[j].y, 0.002f) << j;
        EXPECT_EQ(v.z, 0.0f);
    }
    // Ring 1 shares ring 0's centre (the first strip has no length) but is turned by
    // segment 0's rotation; its copy follows it.
    EXPECT_NEAR(glm::length(t.Vertices()[11 + 5]), 50.0f, 1e-3f);
    EXPECT_NE(t.Vertices()[11 + 5], t.Vertices()[5]);
    for (int j = 0; j < 11; ++j)
        EXPECT_EQ(t.Vertices()[static_cast<size_t>(22 + j)],
                  t.Vertices()[static_cast<size_t>(11 + j)]);
}

TEST_F(TunnelMesh, RingsStandAtThePreviousSegmentWithItsCopy) {
    TunnelGenerator& t = StartLevel(0);
    for (int k : {2, 9, 30, 33}) {
        const size_t ring = static_cast<size_t>((2 * k - 1) * 11);
        const TrackSegment& prev = t.GetTrackSegment(k - 1);
        // The bottom vertex lies one radius below the previous segment's centre line.
        const Vec3 bottom = t.Vertices()[ring + 5] - prev.Position;
        EXPECT_NEAR(glm::length(bottom), t.GetTrackSegment(k).Radius, 1e-3f) << k;
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(t.Vertices()[ring + 11 + static_cast<size_t>(j)],
                      t.Vertices()[ring + static_cast<size_t>(j)]);
        // The outer vertex points the same way as the trough's first, six times as far.
        const Vec3 outer = t.Vertices()[ring] - prev.Position;
        const Vec3 first = t.Vertices()[ring + 1] - prev.Position;
        EXPECT_NEAR(glm::length(outer - 6.0f * first), 0.0f, 1e-2f) << k;
    }
}

TEST_F(TunnelMesh, TextureRowsBySectionKind) {
    TunnelGenerator& t = StartLevel(0);
    auto row_of = [&](int k) {
        const Vec2 lo = t.Uvs()[static_cast<size_t>(2 * k * 11)];
        const Vec2 hi = t.Uvs()[static_cast<size_t>(2 * k * 11 + 11)];
        EXPECT_FLOAT_EQ(hi.y - lo.y, 0.25f);
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(t.Uvs()[static_cast<size_t>(2 * k * 11 + j)].x, static_cast<float>(j));
        return static_cast<int>(lo.y * 4.0f + 0.5f);
    };
    for (int k = 0; k < 29; ++k) EXPECT_EQ(row_of(k), 0) << k;
    for (int k = 29; k < 31; ++k) EXPECT_EQ(row_of(k), 1) << k;
    // From the run's last segment on: the finish band, even inside the cross zone.
    for (int k = 31; k < 34; ++k) EXPECT_EQ(row_of(k), 3) << k;
    TunnelGenerator& longer = StartLevel(8);
    EXPECT_EQ(longer.Uvs()[static_cast<size_t>(2 * 31 * 11)].y, 0.25f)
        << "cross zone of an inner block";
    EXPECT_EQ(longer.Uvs()[static_cast<size_t>(2 * 32 * 11)].y, 0.0f);
}

TEST_F(TunnelMesh, StripsJoinEachRingCopyToTheNextRing) {
    TunnelGenerator& t = StartLevel(0);
    for (int k : {0, 1, 32}) {
        const uint32_t b = static_cast<uint32_t>(2 * k * 11);
        const uint32_t* q = &t.Indices()[static_cast<size_t>(k * 60)];
        const uint32_t want[6] = {b, b + 1, b + 11, b + 11, b + 1, b + 12};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(q[i], want[i]) << "strip " << k;
        EXPECT_EQ(q[59], b + 21);
    }
}

TEST_F(TunnelMesh, EngineMeshAndRenderer) {
    TunnelGenerator& t = StartLevel(0);
    auto* filter = t.gameObject().GetComponent<MeshFilter>();
    auto* renderer = t.gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(filter && filter->mesh && renderer);
    const Mesh& mesh = *filter->mesh;
    EXPECT_EQ(mesh.name, "tunnel");
    EXPECT_EQ(mesh.vertices().size(), 748u);
    EXPECT_EQ(mesh.uvs().size(), 748u);
    EXPECT_EQ(mesh.triangles().size(), 2040u);
    ASSERT_EQ(mesh.normals().size(), 748u);
    // The front faces the inside: the normal at the bottom of a ring points up to the axis.
    const Vec3 n = mesh.normals()[3 * 11 + 5];
    EXPECT_GT(glm::dot(n, Vec3(0, 1, 0)), 0.6f);
    EXPECT_TRUE(renderer->receiveShadows);
    EXPECT_FALSE(renderer->castShadows);
    ASSERT_EQ(renderer->materials.size(), 1u);
    EXPECT_EQ(renderer->materials[0], t.Materials.at(0));
    ASSERT_TRUE(renderer->materials[0]->texture);
}

}  // namespace
}  // namespace tr::test
