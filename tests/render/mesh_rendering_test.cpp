// Meshes drawn offscreen for real: lighting, culling, blending, fog, shadows, uploads and
// the quality levels.
#include "platform/scene.h"
#include "tests/render/render_fixture.h"

namespace tr::test {
namespace {

using MeshRendering = RenderTest;

TEST_F(MeshRendering, LitQuadFacingTheSunShowsItsColourOverTheBackground) {
    AddCamera(Vec4(0, 0, 0.5f, 1));
    AddSun();
    engine->scene().renderSettings().ambientColor = Vec3(0);
    AddQuad(Vec3(0, 0, 10), 4, Plain(Vec4(1, 0, 0, 1)));
    const Picture p = Render();
    // Full light straight on: the material's own colour (the ambient is off).
    EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1, 0, 0)));
    EXPECT_TRUE(Near(p.At(2, 2), Vec3(0, 0, 0.5f)));
    EXPECT_TRUE(Near(p.At(kWidth - 3, kHeight - 3), Vec3(0, 0, 0.5f)));
}

TEST_F(MeshRendering, LightFromBehindLeavesOnlyTheAmbient) {
    AddCamera();
    AddSun(Vec3(0, 180, 0));  // shining along -z: onto the quad's back
    engine->scene().renderSettings().ambientColor = Vec3(0.25f);
    AddQuad(Vec3(0, 0, 10), 4, Plain(Vec4(1, 1, 1, 1)));
    const Vec3 c = Render().At(kWidth / 2, kHeight / 2);
    // The ambient is a little stronger from above; a vertical face gets 85 % of it.
    EXPECT_NEAR(c.x, 0.25f * 0.85f, 0.02f);
}

TEST_F(MeshRendering, BackFacesAreCulledUnlessTheMaterialIsDoubleSided) {
    AddCamera();
    AddSun();
    auto material = Plain(Vec4(0, 1, 0, 1), false);
    GameObject& quad = AddQuad(Vec3(0, 0, 10), 4, material);
    quad.transform().SetEulerAngles(Vec3(0, 180, 0));  // now facing away
    EXPECT_TRUE(Near(Render().At(kWidth / 2, kHeight / 2), Vec3(0)));
    material->doubleSided = true;
    EXPECT_TRUE(Near(Render().At(kWidth / 2, kHeight / 2), Vec3(0, 1, 0)));
}

TEST_F(MeshRendering, BlendedMaterialsMixWithWhatIsBehind) {
    AddCamera();
    AddQuad(Vec3(0, 0, 20), 8, Plain(Vec4(0, 0, 1, 1), false));
    auto glass = Plain(Vec4(1, 0, 0, 0.5f), false);
    glass->blend = BlendMode::Alpha;
    AddQuad(Vec3(0, 0, 10), 4, glass);
    EXPECT_TRUE(Near(Render().At(kWidth / 2, kHeight / 2), Vec3(0.5f, 0, 0.5f)));
}

TEST_F(MeshRendering, FogTurnsFarSurfacesIntoTheFogColour) {
    AddCamera();
    RenderSettings& rs = engine->scene().renderSettings();
    // Small, so the fog worked out at its corners matches its middle.
    AddQuad(Vec3(0, 0, 100), 6, Plain(Vec4(1, 1, 1, 1), false));
    const struct {
        float start, end;
        Vec3 expected;
    } cases[] = {
        {200, 400, Vec3(1)}, {0, 50, Vec3(0, 0.5f, 0)}, {50, 150, Vec3(0.5f, 0.75f, 0.5f)}};
    for (const auto& c : cases) {
        rs.fog = true;
        rs.fogColor = Vec3(0, 0.5f, 0);
        rs.fogStart = c.start;
        rs.fogEnd = c.end;
        EXPECT_TRUE(Near(Render().At(kWidth / 2, kHeight / 2), c.expected, 0.04f))
            << c.start << ".." << c.end;
    }
}

// A floor seen from straight above, a square hovering 10 units over it, and the sun at 60
// degrees shining towards +z, so the shadow falls beside the square (screen up is +z).
TEST_F(MeshRendering, ShadowsFallOnReceiversFromHighQualityUp) {
    Camera& cam = AddCamera();
    cam.transform().SetPosition(Vec3(0, 30, 0));
    cam.transform().SetEulerAngles(Vec3(90, 0, 0));
    AddSun(Vec3(60, 0, 0));
    engine->scene().renderSettings().ambientColor = Vec3(0.2f);
    GameObject& floor = AddQuad(Vec3(0), 60, Plain(Vec4(1, 1, 1, 1)), "Floor");
    floor.transform().SetEulerAngles(Vec3(90, 0, 0));  // facing up
    GameObject& caster = AddQuad(Vec3(0, 10, 0), 6, Plain(Vec4(1, 0, 0, 1)), "Caster");
    caster.transform().SetEulerAngles(Vec3(90, 0, 0));
    caster.GetComponent<MeshRenderer>()->receiveShadows = false;
    // 30 units down, 60 degrees of view over 320 pixels: about 9.2 pixels per unit. The
    // shadow's middle lies 10 / tan 60 = 5.8 units towards +z; the square covers 3 of them.
    const int shadow_y = kHeight / 2 + 60, lit_y = kHeight / 2 - 90;
    const struct {
        int quality;
        bool shadows;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        engine->settings().qualityLevel = c.quality;
        const Picture p = Render();
        EXPECT_EQ(stats().shadows, c.shadows) << c.quality;
        EXPECT_GT(p.At(kWidth / 2, lit_y).x, 0.95f) << c.quality;
        if (c.shadows)
            EXPECT_NEAR(p.At(kWidth / 2, shadow_y).x, 0.2f, 0.05f) << c.quality;
        else
            EXPECT_GT(p.At(kWidth / 2, shadow_y).x, 0.95f) << c.quality;
    }
}

// The sun straight down on a grey floor that runs from the camera far beyond the shadow
// box (about 50 units either side of a point 40 ahead), and a square caster 15 units above
// the floor over the box's far edge, so the map's edge texels hold the caster's depth.
// Floor that the map does not cover has nothing over it: it must be as bright as the near
// floor, not take the shadow of the map's edge.
TEST_F(MeshRendering, FloorBeyondTheShadowBoxIsLitLikeTheNearFloor) {
    AddCamera();
    AddSun(Vec3(90, 0, 0));
    engine->scene().renderSettings().ambientColor = Vec3(0.2f);
    engine->settings().qualityLevel = 2;
    GameObject& floor = AddQuad(Vec3(0, -10, 300), 600, Plain(Vec4(0.5f, 0.5f, 0.5f, 1)), "Floor");
    floor.transform().SetEulerAngles(Vec3(90, 0, 0));  // facing up
    GameObject& caster = AddQuad(Vec3(0, 5, 90), 20, Plain(Vec4(1, 0, 0, 1)), "Caster");
    caster.transform().SetEulerAngles(Vec3(90, 0, 0));
    caster.GetComponent<MeshRenderer>()->receiveShadows = false;
    const Picture p = Render();
    ASSERT_TRUE(stats().shadows);
    // Floor 10 below the eye at distance z lies 160 / tan 30 * 10 / z = 2771 / z pixels
    // under the middle row. Lit: 0.5 * (0.2 + 1) = 0.6; in shadow: 0.5 * 0.2 = 0.1.
    const auto row = [](float z) { return kHeight / 2 - int(2771.0f / z + 0.5f); };
    const int x = kWidth / 2;
    EXPECT_NEAR(p.At(x, row(20)).x, 0.6f, 0.03f) << "near floor, in the box";
    EXPECT_NEAR(p.At(x, row(85)).x, 0.1f, 0.03f) << "under the caster, in the box";
    EXPECT_NEAR(p.At(x, row(200)).x, 0.6f, 0.03f) << "far floor, beyond the box";
    EXPECT_NEAR(p.At(x, row(400)).x, 0.6f, 0.03f) << "farther still";
}

// A big floor (cut into clusters at upload) 10 below the eye, the sun at 60 degrees shining
// down and towards +z (light along (0, -0.866, 0.5)), and a 6-unit square caster: its shadow
// lies 0.577 units further along +z per unit of height, away from the caster on screen. The
// lookups are only done where a caster's column along the light meets the floor, so every
// part of the shadow must still show, also for a caster above and beside the camera.
TEST_F(MeshRendering, ShadowsFarFromTheirCastersOnScreenStillFallOnABigFloor) {
    AddCamera();
    AddSun(Vec3(60, 0, 0));
    engine->scene().renderSettings().ambientColor = Vec3(0.2f);
    engine->settings().qualityLevel = 2;
    // 64 x 32 quads: 4096 triangles, enough to be cut into clusters.
    auto grid = std::make_shared<Mesh>();
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
    constexpr uint32_t kAcross = 64, kAlong = 32;
    constexpr float kSize = 200;
    for (uint32_t j = 0; j <= kAlong; ++j)
        for (uint32_t i = 0; i <= kAcross; ++i)
            vertices.push_back(
                Vec3(kSize * (float(i) / kAcross - 0.5f), kSize * (float(j) / kAlong - 0.5f), 0));
    for (uint32_t j = 0; j < kAlong; ++j)
        for (uint32_t i = 0; i < kAcross; ++i) {
            const uint32_t a = j * (kAcross + 1) + i, b = a + kAcross + 1;  // b: the next row up
            triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    grid->SetVertices(vertices);
    grid->SetTriangles(triangles);
    grid->RecalculateNormals();
    GameObject& floor = engine->scene().CreateObject("Floor");
    floor.transform().SetPosition(Vec3(0, -10, 100));
    floor.transform().SetEulerAngles(Vec3(90, 0, 0));  // facing up, from z = 0 to 200
    floor.AddComponent<MeshFilter>().mesh = grid;
    floor.AddComponent<MeshRenderer>().materials = {Plain(Vec4(0.5f, 0.5f, 0.5f, 1))};
    GameObject& caster = AddQuad(Vec3(0), 6, Plain(Vec4(1, 0, 0, 1)), "Caster");
    caster.transform().SetEulerAngles(Vec3(90, 0, 0));
    caster.GetComponent<MeshRenderer>()->receiveShadows = false;
    // Floor at distance z lies 2771 / z pixels under the middle row (as above). Lit:
    // 0.5 * (0.2 + 0.866) = 0.533; in shadow: 0.5 * 0.2 = 0.1.
    const auto row = [](float z) { return kHeight / 2 - int(2771.0f / z + 0.5f); };
    const struct {
        const char* name;
        Vec3 caster;
        float shadow_z;  // the middle of its shadow: caster z + 0.577 * height over the floor
    } cases[] = {{"ahead, 8 over the floor", Vec3(0, -2, 40), 44.6f},
                 {"above and beside the camera", Vec3(0, 40, 0), 28.9f}};
    for (const auto& c : cases) {
        caster.transform().SetPosition(c.caster);
        const Picture p = Render();
        ASSERT_TRUE(stats().shadows);
        for (float dz : {-2.0f, 0.0f, 2.0f})
            for (int dx : {-8, 0, 8})  // about 1.3 units at z = 44.6, 1.9 at 28.9
                EXPECT_NEAR(p.At(kWidth / 2 + dx, row(c.shadow_z + dz)).x, 0.1f, 0.03f)
                    << c.name << ", in the shadow at dz " << dz << ", dx " << dx;
        for (float dz : {-7.0f, 7.0f})
            EXPECT_NEAR(p.At(kWidth / 2, row(c.shadow_z + dz)).x, 0.533f, 0.03f)
                << c.name << ", lit floor at dz " << dz;
    }
}

// A camera's focus stays in sight: a green quad 20 ahead is the focus. A red quad 10 ahead
// covers it on screen (both span 0.173 of the half-height), a blue one at x = 2.5 stands
// beside it (from 0.46 to 1.08 of the half-width, the focus ends at 0.31), and a small
// yellow one 2.5 ahead and 0.6 down, clear of the focus on screen, lies within the 3-unit
// clearance of the camera. Unlit, the see-through ones show 0.3 of their colour over what
// is behind: red over green, yellow over the black background. A red quad whose material
// does not fade stays opaque.
TEST_F(MeshRendering, WhatHidesTheCamerasFocusIsDrawnSeeThrough) {
    Camera& cam = AddCamera();
    cam.focus =
        Ref<GameObject>(&AddQuad(Vec3(0, 0, 20), 4, Plain(Vec4(0, 1, 0, 1), false), "Focus"));
    cam.focusClearance = 3;
    auto red = Plain(Vec4(1, 0, 0, 1), false);
    AddQuad(Vec3(0, 0, 10), 2, red, "Before");
    AddQuad(Vec3(2.5f, 0, 10), 2, Plain(Vec4(0, 0, 1, 1), false), "Beside");
    AddQuad(Vec3(0, -0.6f, 2.5f), 0.4f, Plain(Vec4(1, 1, 0, 1), false), "Near");
    // ndc (0.77, 0) and (0, -0.416) in pixels.
    const int beside_x = int((0.77f * 0.5f + 0.5f) * kWidth);
    const int near_y = int((-0.416f * 0.5f + 0.5f) * kHeight);
    Picture p = Render();
    EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(0.3f, 0.7f, 0)));
    EXPECT_TRUE(Near(p.At(beside_x, kHeight / 2), Vec3(0, 0, 1)));
    EXPECT_TRUE(Near(p.At(kWidth / 2, near_y), Vec3(0.3f, 0.3f, 0)));
    red->fadeBeforeFocus = false;
    p = Render();
    EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1, 0, 0)));
    // Without a focus nothing is see-through.
    cam.focus = nullptr;
    red->fadeBeforeFocus = true;
    p = Render();
    EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1, 0, 0)));
    EXPECT_TRUE(Near(p.At(kWidth / 2, near_y), Vec3(1, 1, 0)));
}

// Detail a low level drops: a red quad drawn from Medium up hides a blue one behind it
// only at Medium and above.
TEST_F(MeshRendering, MeshesAskingForAHigherQualityLevelAreLeftOut) {
    AddCamera();
    AddQuad(Vec3(0, 0, 20), 8, Plain(Vec4(0, 0, 1, 1), false));
    GameObject& detail = AddQuad(Vec3(0, 0, 10), 4, Plain(Vec4(1, 0, 0, 1), false), "Detail");
    detail.GetComponent<MeshRenderer>()->minQualityLevel = 1;
    for (const auto& [quality, colour] :
         {std::pair{0, Vec3(0, 0, 1)}, {1, Vec3(1, 0, 0)}, {2, Vec3(1, 0, 0)}}) {
        engine->settings().qualityLevel = quality;
        EXPECT_TRUE(Near(Render().At(kWidth / 2, kHeight / 2), colour)) << quality;
    }
}

// Drawn last or not, the nearer surface shows: the order only spares hidden pixels.
TEST_F(MeshRendering, DrawnLastStillHidesBehindNearerMeshesAndCoversFartherOnes) {
    AddCamera();
    GameObject& far_quad = AddQuad(Vec3(0, 0, 20), 8, Plain(Vec4(0, 0, 1, 1), false), "Far");
    GameObject& near_quad = AddQuad(Vec3(0, 0, 10), 2, Plain(Vec4(1, 0, 0, 1), false), "Near");
    // The near quad covers the middle; the far one shows around it, 4 on screen for its 8.
    const int beside = kWidth / 2 + kWidth / 5;
    for (GameObject* last : {&far_quad, &near_quad}) {
        far_quad.GetComponent<MeshRenderer>()->drawLast = last == &far_quad;
        near_quad.GetComponent<MeshRenderer>()->drawLast = last == &near_quad;
        const Picture p = Render();
        EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1, 0, 0))) << last->name();
        EXPECT_TRUE(Near(p.At(beside, kHeight / 2), Vec3(0, 0, 1))) << last->name();
    }
}

TEST_F(MeshRendering, QualityLevelsSetTheResolutionOfThePicture) {
    AddCamera();
    AddQuad(Vec3(0, 0, 10), 4, Plain(Vec4(1, 1, 0, 1), false));
    Render();
    // Scaling up costs a software rasteriser as much as a smaller picture saves.
    const bool software = stats().softwareRasteriser;
    const struct {
        int quality, width, height;
    } cases[] = {{0, software ? kWidth : kWidth / 2, software ? kHeight : kHeight / 2},
                 {1, software ? kWidth : kWidth * 3 / 4, software ? kHeight : kHeight * 3 / 4},
                 {2, kWidth, kHeight},
                 {3, kWidth, kHeight}};
    for (const auto& c : cases) {
        engine->settings().qualityLevel = c.quality;
        const Picture p = Render();
        EXPECT_EQ(stats().targetWidth, c.width) << c.quality;
        EXPECT_EQ(stats().targetHeight, c.height) << c.quality;
        // Scaled up, the screenshot still has the screen's size and the quad in the middle.
        EXPECT_EQ(p.width, kWidth);
        EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1, 1, 0))) << c.quality;
    }
}

// A repeating 4 x 4 texture on an unlit quad: its left half is red, its right half blue,
// except one texel of each half's bottom row, green, whose 2 x 2 block averages with its
// neighbours in the half-size copy. Every level shows the halves' colours; only Low reads
// the half-size copy, so the green texel's block there is its mean.
TEST_F(MeshRendering, EveryLevelShowsTheTexturesPicture) {
    AddCamera();
    auto tex = std::make_shared<Texture>(4, 4);
    tex->linear = false;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, x < 2 ? 255 : 0, 0, x < 2 ? 0 : 255);
    tex->SetPixel(0, 0, 0, 255, 0);
    tex->SetPixel(2, 0, 0, 255, 0);
    auto material = Plain(Vec4(1), false);
    material->texture = tex;
    AddQuad(Vec3(0, 0, 10), 8, material);
    // The quad spans 8 / (2 * 10 * tan 30) of the picture's height: 221 pixels, each texel
    // about 55. Texel rows count from v = 0 at the quad's bottom (screen up); a point 3/8 of
    // the way in from a side lies in the texel next to the edge, 1/8 in the edge texel.
    const int side = 221;
    const auto at = [&](float u, float v) {
        return Vec2(kWidth / 2 + (u - 0.5f) * side, kHeight / 2 + (v - 0.5f) * side);
    };
    const Vec3 red(1, 0, 0), blue(0, 0, 1);
    // Half green and half red or blue over a 2 x 2 block of which one texel is green.
    const Vec3 green_red(0.75f, 0.25f, 0), green_blue(0, 0.25f, 0.75f);
    const struct {
        int quality;
        Vec3 red_half, blue_half, green_texel_left, green_texel_right;
    } cases[] = {{0, red, blue, green_red, green_blue},
                 {1, red, blue, Vec3(0, 1, 0), Vec3(0, 1, 0)},
                 {2, red, blue, Vec3(0, 1, 0), Vec3(0, 1, 0)}};
    for (const auto& c : cases) {
        engine->settings().qualityLevel = c.quality;
        const Picture p = Render();
        const auto pixel = [&](float u, float v) {
            const Vec2 q = at(u, v);
            return p.At(int(q.x), int(q.y));
        };
        EXPECT_TRUE(Near(pixel(0.375f, 0.625f), c.red_half)) << c.quality;
        EXPECT_TRUE(Near(pixel(0.625f, 0.625f), c.blue_half)) << c.quality;
        EXPECT_TRUE(Near(pixel(0.125f, 0.125f), c.green_texel_left)) << c.quality;
        EXPECT_TRUE(Near(pixel(0.625f, 0.125f), c.green_texel_right)) << c.quality;
    }
}

TEST_F(MeshRendering, MeshesUploadOnceAndAgainOnlyWhenTheyChange) {
    AddCamera();
    GameObject& quad = AddQuad(Vec3(0, 0, 10), 4, Plain(Vec4(1, 1, 1, 1), false));
    Render(3);
    const int uploads = stats().meshUploads;
    const int textures = stats().textureUploads;
    Render(5);
    EXPECT_EQ(stats().meshUploads, uploads);
    EXPECT_EQ(stats().textureUploads, textures);
    // A copy shares the mesh: still no upload.
    engine->scene().Instantiate(quad).transform().SetPosition(Vec3(3, 0, 10));
    Render();
    EXPECT_EQ(stats().meshUploads, uploads);
    Mesh& mesh = *quad.GetComponent<MeshFilter>()->mesh;
    mesh.SetVertices({{-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}});
    Render(2);
    EXPECT_EQ(stats().meshUploads, uploads + 1);
}

TEST_F(MeshRendering, CopiesOfOneMeshAndMaterialShareOneDrawCall) {
    AddCamera();
    GameObject& quad = AddQuad(Vec3(-6, 0, 30), 1, Plain(Vec4(1, 1, 1, 1), false));
    for (int i = 1; i < 40; ++i)
        engine->scene().Instantiate(quad).transform().SetPosition(Vec3(-6 + 0.3f * i, 0, 30));
    const Picture p = Render();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().instances, 40u);
    EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1)));
}

}  // namespace
}  // namespace tr::test
