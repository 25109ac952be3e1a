#pragma once
// Offscreen rendering for tests: a real GL ES 3 context on SDL's offscreen driver (Mesa's
// software rasteriser), an engine with a small scene of the test's own, and the picture
// read back. Without a GL context they fail, or skip when asked to (tests/support/gl_required.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sdl_front_end.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mesh.h"
#include "tests/support/gl_required.h"

namespace tr::test {

struct Picture {
    std::vector<uint8_t> rgba;  // top row first
    int width = 0, height = 0;

    // The pixel at (x, y) from the bottom left, as GL and the input count.
    Vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    }
    // How many pixels in [x0, x1) x [y0, y1) satisfy `pred`.
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pred(At(x, y))) ++n;
        return n;
    }
};

// The offscreen picture's size.
constexpr int kWidth = 180, kHeight = 320;

inline bool Near(const Vec3& a, const Vec3& b, float tolerance = 0.06f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(tolerance)));
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>();
        front_end = std::make_unique<SdlFrontEnd>(*engine);
        std::string error;
        if (!front_end->Open({true, kWidth, kHeight}, error)) TR_WITHOUT_GL(error);
    }
    void TearDown() override {
        front_end.reset();
        engine.reset();
        Log::SetQuiet(false);
    }

    // A camera at the origin looking along +z, clearing to `background`, and a sun shining
    // along +z (onto faces that look at the camera).
    Camera& AddCamera(const Vec4& background = Vec4(0, 0, 0, 1)) {
        GameObject& obj = engine->scene().CreateObject("Camera");
        Camera& cam = obj.AddComponent<Camera>();
        cam.isMain = true;
        cam.background = background;
        engine->scene().renderSettings().fog = false;
        return cam;
    }
    Light& AddSun(const Vec3& euler = Vec3(0)) {
        GameObject& obj = engine->scene().CreateObject("Sun");
        obj.transform().SetEulerAngles(euler);
        return obj.AddComponent<Light>();
    }
    // A square of side `size` in the xy plane at `position`, facing -z (towards a camera
    // looking along +z).
    GameObject& AddQuad(const Vec3& position, float size, std::shared_ptr<Material> material,
                        const std::string& name = "Quad") {
        auto mesh = std::make_shared<Mesh>();
        const float h = size / 2;
        mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});  // clockwise seen from -z
        mesh->RecalculateNormals();
        GameObject& obj = engine->scene().CreateObject(name);
        obj.transform().SetPosition(position);
        obj.AddComponent<MeshFilter>().mesh = mesh;
        obj.AddComponent<MeshRenderer>().materials = {std::move(material)};
        return obj;
    }
    static std::shared_ptr<Material> Plain(const Vec4& colour, bool lit = true) {
        auto m = std::make_shared<Material>();
        m->color = colour;
        m->lit = lit;
        return m;
    }

    Picture Render(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->input().BeginFrame();
            engine->Tick(1.0f / 60.0f);
        }
        Picture p;
        EXPECT_TRUE(front_end->renderer()->ReadPixels(p.rgba, p.width, p.height));
        return p;
    }
    const RenderStats& stats() { return front_end->renderer()->stats(); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlFrontEnd> front_end;
};

}  // namespace tr::test
