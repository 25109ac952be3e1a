// Shadow lookups are done only where a caster's outline in the shadow map, extruded along
// the light, meets a receiver. Drawn for real: a turned caster's shadow must still show in
// full, up to its tips.
#include <cmath>

#include "platform/scene.h"
#include "tests/render/render_fixture.h"

namespace tr::test {
namespace {

using ShadowReachRendering = RenderTest;

// A grey floor 10 below the eye from z = 0 to 200, of 64 x 32 quads (4096 triangles, so it
// is cut into clusters), facing up and casting no shadow.
void AddBigFloor(Scene& scene) {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
    constexpr uint32_t kAcross = 64, kAlong = 32;
    for (uint32_t j = 0; j <= kAlong; ++j)
        for (uint32_t i = 0; i <= kAcross; ++i)
            vertices.push_back(
                Vec3(200 * (float(i) / kAcross - 0.5f), -10, 200 * float(j) / kAlong));
    for (uint32_t j = 0; j < kAlong; ++j)
        for (uint32_t i = 0; i < kAcross; ++i) {
            const uint32_t a = j * (kAcross + 1) + i, b = a + kAcross + 1;  // b: the next row
            triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    GameObject& floor = scene.CreateObject("Floor");
    floor.AddComponent<MeshFilter>().mesh = mesh;
    auto grey = std::make_shared<Material>();
    grey->color = Vec4(0.5f, 0.5f, 0.5f, 1);
    MeshRenderer& r = floor.AddComponent<MeshRenderer>();
    r.materials = {grey};
    r.castShadows = false;  // as the tunnel: only what stands on it casts
}

// Floor 10 below the eye at distance z lies 2771 / z pixels under the middle row (160 /
// tan 30 * 10), and x units beside the middle at 277.1 * x / z pixels.
Vec3 FloorAt(const Picture& p, float x, float z) {
    return p.At(int(std::lround(float(kWidth) / 2 + 277.1f * x / z - 0.5f)),
                int(std::lround(float(kHeight) / 2 - 2771.0f / z - 0.5f)));
}

// The sun straight down, and a square 8 x 8 caster 8 above the floor at z = 40, turned 45
// degrees about the vertical: its shadow is a diamond with its tips 4 * sqrt 2 = 5.66 from
// its middle, along x and along z, inside a square box in the map twice its size. Lit:
// 0.5 * (0.2 + 1) = 0.6; in the shadow: 0.5 * 0.2 = 0.1.
TEST_F(ShadowReachRendering, ATurnedCastersShadowShowsUpToItsTips) {
    AddCamera();
    AddSun(Vec3(90, 0, 0));
    engine->scene().renderSettings().ambientColor = Vec3(0.2f);
    engine->settings().qualityLevel = 2;
    AddBigFloor(engine->scene());
    auto square = std::make_shared<Mesh>();
    square->SetVertices({{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});  // facing up, towards the sun
    square->RecalculateNormals();
    GameObject& caster = engine->scene().CreateObject("Caster");
    caster.transform().SetPosition(Vec3(0, -2, 40));
    caster.transform().SetEulerAngles(Vec3(0, 45, 0));
    caster.AddComponent<MeshFilter>().mesh = square;
    MeshRenderer& r = caster.AddComponent<MeshRenderer>();
    r.materials = {Plain(Vec4(1, 0, 0, 1))};
    r.receiveShadows = false;
    const Picture p = Render();
    ASSERT_TRUE(stats().shadows);
    const struct {
        const char* name;
        float x, z, expected;
    } points[] = {
        {"the middle", 0, 40, 0.1f},
        {"1 inside the right tip", 4.66f, 40, 0.1f},
        {"1 inside the left tip", -4.66f, 40, 0.1f},
        {"1 inside the near tip", 0, 35.34f, 0.1f},
        {"1 inside the far tip", 0, 44.66f, 0.1f},
        {"1.5 beyond the right tip", 7.16f, 40, 0.6f},
        {"1.5 beyond the far tip", 0, 47.16f, 0.6f},
        {"in the box's corner, beside the diamond", 4, 44, 0.6f},
    };
    for (const auto& q : points) EXPECT_NEAR(FloorAt(p, q.x, q.z).x, q.expected, 0.03f) << q.name;
}

}  // namespace
}  // namespace tr::test
