// Ultra on a software rasteriser: no multisampling, and the tunnel's texture sampled along
// each pixel's footprint, so lanes far down a receding floor stay sharp where High's single
// sample blurs them into their mean; its edges smoothed by a pass over the picture instead.
// On a GPU, Ultra stays multisampled with the sampler's own anisotropic filter.
#include <algorithm>

#include "platform/gles/quality_profile.h"
#include "platform/scene.h"
#include "tests/render/render_fixture.h"

namespace tr::test {
namespace {

TEST(UltraProfile, SoftwareTradesMultisamplingForFootprintSamplingAndAGpuKeepsBoth) {
    const gl::QualityProfile gpu = gl::QualityProfile::For(3, false);
    EXPECT_EQ(gpu.msaaSamples, 4);
    EXPECT_EQ(gpu.anisotropy, 4.0f);
    EXPECT_EQ(gpu.footprintTaps, 0);
    const gl::QualityProfile software = gl::QualityProfile::For(3, true);
    EXPECT_EQ(software.msaaSamples, 0);
    EXPECT_EQ(software.anisotropy, 1.0f);
    EXPECT_EQ(software.footprintTaps, 3);
    EXPECT_TRUE(software.smoothEdges);
    EXPECT_FALSE(gpu.smoothEdges);
    // Its shadows as fine as High's: a finer map would cost it more than the pass over its
    // edges does.
    EXPECT_EQ(software.shadowMapSize, gl::QualityProfile::For(2, true).shadowMapSize);
    // Below Ultra nothing samples along the footprint.
    for (int level = 0; level < 3; ++level)
        for (bool soft : {false, true})
            EXPECT_EQ(gl::QualityProfile::For(level, soft).footprintTaps, 0) << level << soft;
    // Nor smooths its edges by a pass.
    for (int level = 0; level < 3; ++level)
        for (bool soft : {false, true})
            EXPECT_FALSE(gl::QualityProfile::For(level, soft).smoothEdges) << level << soft;
}

using UltraSampling = RenderTest;

// A floor from 5 to 200 units ahead, two units below the eye, striped in lanes (16 texels
// across, 8 white then 8 black, 4 repeats over its 8-unit width; 10 repeats along it). Far
// down it a pixel spans about 3 texels across and 13 along: one sample picks its mip level
// by the 13 (the lanes averaged away), three along it by a third of the 13.
TEST_F(UltraSampling, FarLanesStaySharpAtUltraWhereHighBlursThem) {
    AddCamera(Vec4(0.5f, 0.5f, 0.5f, 1));
    auto stripes = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint8_t v = (x / 8) % 2 == 0 ? 255 : 0;
            stripes->SetPixel(x, y, v, v, v);
        }
    auto material = Plain(Vec4(1), false);
    material->texture = stripes;
    material->doubleSided = true;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-4, -2, 5}, {-4, -2, 200}, {4, -2, 200}, {4, -2, 5}});
    mesh->SetUVs({{0, 0}, {0, 10}, {4, 10}, {4, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    GameObject& floor = engine->scene().CreateObject("Floor");
    floor.AddComponent<MeshFilter>().mesh = mesh;
    floor.AddComponent<MeshRenderer>().materials = {material};

    // Brightest minus darkest along a row across the floor's middle.
    const auto contrast = [](const Picture& p, int y) {
        float lo = 1, hi = 0;
        for (int x = kWidth / 2 - 6; x <= kWidth / 2 + 6; ++x) {
            lo = std::min(lo, p.At(x, y).x);
            hi = std::max(hi, p.At(x, y).x);
        }
        return hi - lo;
    };
    // The floor's row 100 units ahead: 2 / 100 of the half-height's tangent below the middle.
    const int far_row = kHeight / 2 - int(2.0f / 100.0f / std::tan(0.5236f) * kHeight / 2);
    const int near_row = kHeight / 2 - int(2.0f / 8.0f / std::tan(0.5236f) * kHeight / 2);
    engine->settings().qualityLevel = 2;
    const Picture high = Render(2);
    engine->settings().qualityLevel = 3;
    const Picture ultra = Render(2);
    EXPECT_GT(contrast(ultra, far_row), 0.5f);
    EXPECT_GT(contrast(ultra, far_row), 2 * contrast(high, far_row));
    // Near by, where a pixel spans less than a texel each way, both show the lanes alike.
    EXPECT_GT(contrast(high, near_row), 0.9f);
    EXPECT_GT(contrast(ultra, near_row), 0.9f);
}

// A white square turned 20 degrees on black, unlit: at High every pixel is white or black,
// the edges in steps. Ultra's pass gives the pixels along the edges shades between (each
// side about 70 pixels long, so the edges cross some 280 pixels), and leaves the flat
// inside and the background as they are.
TEST_F(UltraSampling, EdgesAreSmoothedAndFlatAreasKept) {
    AddCamera(Vec4(0, 0, 0, 1));
    GameObject& square = AddQuad(Vec3(0, 0, 5), 2.0f, Plain(Vec4(1), false));
    square.transform().SetEulerAngles(Vec3(0, 0, 20));
    const auto between = [](const Vec3& c) { return c.x > 0.1f && c.x < 0.9f; };
    engine->settings().qualityLevel = 2;
    const Picture high = Render(2);
    engine->settings().qualityLevel = 3;
    const Picture ultra = Render(2);
    EXPECT_EQ(high.Count(0, 0, kWidth, kHeight, between), 0);
    EXPECT_GT(ultra.Count(0, 0, kWidth, kHeight, between), 70);
    for (const auto& [x, y] : {std::pair{kWidth / 2, kHeight / 2}, std::pair{2, 2}})
        EXPECT_EQ(ultra.At(x, y), high.At(x, y)) << x << "," << y;
    EXPECT_EQ(ultra.At(kWidth / 2, kHeight / 2), Vec3(1));
}

}  // namespace
}  // namespace tr::test
