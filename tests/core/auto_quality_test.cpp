// The quality slider's Auto position in the real scene: where each platform starts, Auto
// stepping the level down on a display that cannot keep up, a fixed level chosen on the
// slider turning it off, and headless runs keeping their level.
#include "core/auto_quality.h"

#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class AutoQualityTest : public MenuFixture {
  protected:
    AppSettings& settings() { return engine->settings(); }
    // Frames shown on a display of `hertz`, each taking `seconds` of work.
    void Shown(int n, float seconds, int hertz = 60) {
        engine->screen().refreshRate = hertz;
        for (int i = 0; i < n; ++i) {
            engine->time().frameBusy = seconds;
            Frame(seconds);
        }
    }
    void Slide(float value) {
        ui().SettingsPressed();
        ui().QualitySlider->SetValue(value);
        ui().BackFromSettingsPressed();
    }
};

TEST_F(AutoQualityTest, DesktopStartsAtAutoOnHigh) {
    EXPECT_TRUE(settings().qualityAuto);
    EXPECT_EQ(settings().qualityLevel, 2);
}

TEST_F(AutoQualityTest, SlowDisplayStepsDownAndAFixedLevelTurnsAutoOff) {
    // 30 ms frames: every one late at 60 Hz; a step takes a second to settle and two bad ones
    // of 34 frames each.
    Shown(101, 0.03f);
    EXPECT_EQ(settings().qualityLevel, 2);
    Shown(1, 0.03f);
    EXPECT_EQ(settings().qualityLevel, 1);
    EXPECT_EQ(log.Count("quality Auto: High to Medium"), 1);
    Shown(102, 0.03f);
    EXPECT_EQ(settings().qualityLevel, 0);

    Slide(2);  // High, chosen: the level stays however slow the frames
    EXPECT_FALSE(settings().qualityAuto);
    Shown(200, 0.03f);
    EXPECT_EQ(settings().qualityLevel, 2);

    Slide(UIController::kAutoQualityPosition);  // Auto again, from High
    EXPECT_TRUE(settings().qualityAuto);
    EXPECT_EQ(settings().qualityLevel, 2);
    Shown(102, 0.03f);
    EXPECT_EQ(settings().qualityLevel, 1);
}

TEST_F(AutoQualityTest, AutoFromUltraStartsAtHighAndFastFramesKeepIt) {
    Slide(3);
    EXPECT_EQ(settings().qualityLevel, 3);
    Slide(UIController::kAutoQualityPosition);
    Shown(600, 1.0f / 60);
    EXPECT_EQ(settings().qualityLevel, 2) << "Ultra is only ever the player's choice";
    EXPECT_EQ(log.Count("quality Auto: from High, holding 60 frames a second"), 1);
    EXPECT_EQ(log.Count("quality Auto:"), 1) << "and no change";
}

TEST_F(AutoQualityTest, ThirtyMillisecondFramesHoldA30HzDisplay) {
    Shown(300, 0.03f, 30);  // 10 s, every frame within its 33 ms
    EXPECT_EQ(settings().qualityLevel, 2);
    Shown(150, 0.03f, 144);  // the game's 60 frames a second are the pace to keep
    EXPECT_EQ(settings().qualityLevel, 1);
}

TEST_F(AutoQualityTest, HeadlessKeepsTheLevelWhateverTheFrameTime) {
    ASSERT_EQ(engine->screen().refreshRate, 0);
    Frames(300, 0.05f);
    EXPECT_TRUE(settings().qualityAuto);
    EXPECT_EQ(settings().qualityLevel, 2);
}

class PhoneAutoQualityTest : public AutoQualityTest {
  protected:
    void BeforeScene() override { engine->settings().platform = PlatformId::IOS; }
};

TEST_F(PhoneAutoQualityTest, PhoneStartsAtLevelTwoWithTheWatchdogAndAutoAsAChoice) {
    EXPECT_FALSE(settings().qualityAuto);
    EXPECT_EQ(settings().qualityLevel, 2);
    // Slow frames on the phone's display: only the watchdog acts, at frame 400.
    Shown(398, 0.05f);  // with the scene's first frame, 399
    EXPECT_EQ(settings().qualityLevel, 2);
    Shown(1, 0.05f);
    EXPECT_EQ(settings().qualityLevel, 1);
    EXPECT_EQ(log.Count("quality Auto:"), 0);

    Slide(UIController::kAutoQualityPosition);  // the player's choice: Auto goes on from 1
    Shown(70, 0.05f);
    EXPECT_EQ(settings().qualityLevel, 0);
}

}  // namespace
}  // namespace tr::test
