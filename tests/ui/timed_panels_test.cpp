// The timed panels and the tutorial hints, which wait in game time.
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class TimedPanelsTest : public MenuFixture {
  protected:
    // Whole frames of 1/16 s (exact in binary), so times land where the rules say.
    void Seconds(float s) { Frames(int(s * 16 + 0.5f), 1.0f / 16); }
};

TEST_F(TimedPanelsTest, TwoMessagesWithinThreeSecondsHideAtTheFirstOnesTime) {
    ui().ShowMessage("first");
    EXPECT_TRUE(Shown(ui().MessagePanel));
    Seconds(2);
    ui().ShowMessage("second");
    EXPECT_EQ(ui().MessageText->text, "second");
    Seconds(0.9375f);  // 2.94 s after the first
    EXPECT_TRUE(Shown(ui().MessagePanel));
    Seconds(0.125f);  // 3.06 s
    EXPECT_FALSE(Shown(ui().MessagePanel)) << "the first call's task hides it";
    EXPECT_EQ(ui().MessageText->text, "second");
}

TEST_F(TimedPanelsTest, InstructionsHideAfterFourSeconds) {
    ui().ShowInstructions();
    Seconds(3.9375f);
    EXPECT_TRUE(Shown(ui().InstructionsPanel));
    Seconds(0.125f);
    EXPECT_FALSE(Shown(ui().InstructionsPanel));
}

TEST_F(TimedPanelsTest, TheFirstLevelShowsHintOneForThreeSecondsThenHintTwoForFive) {
    EXPECT_EQ(ui().Tut1Text->text, "Swipe To Move");
    EXPECT_EQ(ui().Tut2Text->text, "Swipe Up To Jump");
    EXPECT_EQ(ui().Tut3Text->text, "Swipe Again To Dash");
    EXPECT_EQ(ui().M_Instructions->text, "Swipe To Move");
    NoContacts();
    ui().EnterLevel(0);
    EXPECT_TRUE(ui().Tut1->activeSelf());
    EXPECT_FALSE(ui().Tut2->activeSelf());
    Seconds(1);
    ui().PausePressed();
    Seconds(10);  // paused: game time stands still, the hints stay
    EXPECT_TRUE(ui().Tut1->activeSelf());
    ui().PausePressed();
    Seconds(1.9375f);
    EXPECT_TRUE(ui().Tut1->activeSelf());
    Seconds(0.125f);
    EXPECT_FALSE(ui().Tut1->activeSelf());
    EXPECT_TRUE(ui().Tut2->activeSelf());
    Seconds(4.875f);  // 7.94 s of game time
    EXPECT_TRUE(ui().Tut2->activeSelf());
    Seconds(0.25f);
    EXPECT_FALSE(ui().Tut2->activeSelf());
    EXPECT_FALSE(ui().Tut1->activeSelf());
}

// The first level played again while its hints are up (a restart, a quick loss): the new run
// shows its own hints from the start, and the old run's timing no longer moves them, so the
// two cards never stand over each other.
TEST_F(TimedPanelsTest, TheFirstLevelPlayedAgainStartsItsHintsAfresh) {
    for (const float first_run : {2.0f, 4.0f}) {  // hint 1 up, then hint 2 up
        SCOPED_TRACE(first_run);
        TearDown();
        SetUp();
        NoContacts();
        ui().EnterLevel(0);
        Seconds(first_run);
        ui().PausePressed();
        ui().RestartFromPausePressed();
        NoContacts();
        ASSERT_TRUE(ui().Tut1->activeSelf());
        ASSERT_FALSE(ui().Tut2->activeSelf());
        for (int i = 1; i <= 9 * 16; ++i) {
            Seconds(0.0625f);
            const float t = float(i) / 16;  // seconds since the restart
            ASSERT_FALSE(ui().Tut1->activeSelf() && ui().Tut2->activeSelf()) << t << " s";
            if (t < 2.9f) {
                ASSERT_TRUE(ui().Tut1->activeSelf()) << t << " s";
            }
            if (t > 3.1f && t < 7.9f) {
                ASSERT_TRUE(ui().Tut2->activeSelf()) << t << " s";
            }
        }
        EXPECT_FALSE(ui().Tut1->activeSelf());
        EXPECT_FALSE(ui().Tut2->activeSelf());
    }
}

TEST_F(TimedPanelsTest, OtherLevelsShowNoHints) {
    NoContacts();
    ui().EnterLevel(1);
    Seconds(1);
    EXPECT_FALSE(ui().Tut1->activeSelf());
    EXPECT_FALSE(ui().Tut2->activeSelf());
}

}  // namespace
}  // namespace tr::test
