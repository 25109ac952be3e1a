#pragma once
// The real game scene drawn offscreen at 360 x 640, with level 1 started.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/sdl_front_end.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "ui/ui_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tests/render/render_fixture.h"
#include "tests/support/gl_required.h"

namespace tr::test {

class GameFrame : public ::testing::Test {
  protected:
    static constexpr int kW = 360, kH = 640;

    void SetUp() override {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>();
        front_end = std::make_unique<SdlFrontEnd>(*engine);
        std::string error;
        if (!front_end->Open({true, kW, kH}, error)) TR_WITHOUT_GL(error);
        BuildGameScene(*engine);
        Frames(1);
        Archon::Instance().UIController().EnterLevel(0);  // level 1 as shown, with its HUD
    }
    void TearDown() override {
        front_end.reset();
        engine.reset();
        Log::SetQuiet(false);
    }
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

}  // namespace tr::test
