#pragma once
// The real game scene drawn offscreen: OffscreenGame opens the surface and builds the scene;
// GameFrame is that at 360 x 640 with level 1 started (and its HUD up).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/sdl_front_end.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tests/render/render_fixture.h"
#include "tests/support/gl_required.h"
#include "ui/ui_controller.h"

namespace tr::test {

class OffscreenGame : public ::testing::Test {
  public:
    // A w x h surface and the scene, built after `before_scene` prepared the engine. Without
    // GL the test fails (or skips, see gl_required.h): check Ready().
    void Open(int w, int h, const std::function<void(Engine&)>& before_scene = {}) {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>();
        front_end = std::make_unique<SdlFrontEnd>(*engine);
        std::string error;
        if (!front_end->Open({true, w, h}, error)) TR_WITHOUT_GL(error);
        if (before_scene) before_scene(*engine);
        BuildGameScene(*engine);
    }
    bool Ready() const { return front_end && front_end->renderer(); }
    void Close() {
        front_end.reset();
        engine.reset();
        Log::SetQuiet(false);
    }
    void TearDown() override { Close(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->input().BeginFrame();
            engine->Tick(1.0f / 60.0f);
        }
    }
    // Draws the scene as it stands, without a tick.
    Picture Draw() {
        front_end->renderer()->Render(engine->scene());
        Picture p;
        EXPECT_TRUE(front_end->renderer()->ReadPixels(p.rgba, p.width, p.height));
        return p;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlFrontEnd> front_end;
};

class GameFrame : public OffscreenGame {
  protected:
    static constexpr int kW = 360, kH = 640;

    void SetUp() override {
        Open(kW, kH);
        if (!Ready()) return;
        Frames(1);
        Archon::Instance().UIController().EnterLevel(0);  // level 1 as shown, with its HUD
    }
};

}  // namespace tr::test
