#pragma once
// The real scene with its screens, after the scene's first frame (main menu up), and a
// driver that taps, presses keys and works a simulated gamepad as a player would.
#include <string>

#include "audio/audio.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/ui_builder.h"
#include "platform/ui_layer.h"
#include "platform/ui_widgets.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "tests/support/ui_driver.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {

class MenuFixture : public GameFixture {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        GameFixture::SetUp();
        driver = std::make_unique<UiDriver>(*engine);
        Frame();
    }
    void TearDown() override {
        driver.reset();
        GameFixture::TearDown();
    }

    UIController& ui() { return archon().UIController(); }
    PlayerController& runner() { return *manager().PlayerController; }
    Audio& audio() { return Audio::Instance(); }
    // The button called `name` somewhere under `screen`.
    UiButton& Button(const Ref<GameObject>& screen, const std::string& name) {
        GameObject* obj = screen->FindInChildren(name);
        EXPECT_NE(obj, nullptr) << name;
        UiButton* b = obj ? obj->GetComponent<UiButton>() : nullptr;
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // Taps a button as laid out now; fails the test if it is not on screen.
    void Tap(const Ref<GameObject>& screen, const std::string& name) {
        EXPECT_TRUE(driver->Tap(Button(screen, name))) << name << " is not on screen";
    }
    static bool Shown(const Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }
    // The runner stops touching anything (pure flow tests).
    void NoContacts() { runner().gameObject().GetComponent<Rigidbody>()->enabled = false; }
    int Reports(const std::string& event) const {
        int n = 0;
        for (auto& r : analytics->reports) n += r.event == event;
        return n;
    }

    std::unique_ptr<UiDriver> driver;
};

}  // namespace tr::test
