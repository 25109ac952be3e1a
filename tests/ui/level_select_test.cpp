// The main menu's play button and the level select: which page opens, what the buttons
// read, wrap-around, which level a button starts, and the way back.
#include <algorithm>
#include <vector>

#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

// Each test starts with the main menu up, opens the level select by a direct call or a tap, then
// reads back the page number, the button labels and the manager's state. Pages count from 0 to 49
// with 20 buttons each, so a button's label is page x 20 + position + 1. The page on opening comes
// from BestRound, which is why tests set it before opening the screen.
class LevelSelectTest : public MenuFixture {
  protected:
    std::string LabelAt(int position) {
        return tr::ui::ButtonLabel(*ui().LevelPageButtons.at(size_t(position)))->text;
    }
};

TEST_F(LevelSelectTest, OpensAtThePageOfTheBestLevelWithEveryButtonEnabled) {
    // The page is BestRound / 20 in whole numbers, held to the last page: 45 gives 2, whose first
    // label is 2 x 20 + 1 = 41, while 1000 would give 50 and stays at 49.
    const struct {
        int best_round, page;
        const char *first, *last;
    } cases[] = {{0, 0, "1", "20"},
                 {45, 2, "41", "60"},
                 {999, 49, "981", "1000"},
                 {1000, 49, "981", "1000"},
                 {5000, 49, "981", "1000"}};
    for (const auto& c : cases) {
        manager().BestRound = c.best_round;
        ui().ShowMainMenu(true);
        ui().SelectLevelPressed();
        EXPECT_EQ(ui().GetCurrentLevelPage(), c.page) << "BestRound " << c.best_round;
        EXPECT_EQ(LabelAt(0), c.first) << "BestRound " << c.best_round;
        EXPECT_EQ(LabelAt(19), c.last) << "BestRound " << c.best_round;
        EXPECT_TRUE(Shown(ui().LevelSelect));
        EXPECT_FALSE(Shown(ui().MainMenu));
        ASSERT_EQ(ui().LevelPageButtons.size(), 20u);
        // No level is locked: with BestRound 0 the buttons for levels 2 to 20 can be pressed too.
        for (const auto& b : ui().LevelPageButtons) EXPECT_TRUE(b->interactable);
        ui().ShowLevelSelect(false);
    }
}

TEST_F(LevelSelectTest, MarksTheBestLevelReachedAndTheBonusLevels) {
    const struct {
        int best_round, page;
        std::vector<int> best, bonus;  // positions on the page that carry the mark
    } cases[] = {
        // Levels are shown from 1: a bonus level is every eighth, shown 8, 16, 24, ...
        {0, 0, {0}, {7, 15}},          // fresh install: level 1 is the best; 8 and 16 bonus
        {7, 0, {7}, {7, 15}},          // the best level is a bonus level: both marks
        {45, 2, {5}, {7, 15}},         // page 2 (41-60): best 46; bonus 48 and 56
        {999, 49, {19}, {3, 11, 19}},  // page 49 (981-1000): bonus 984, 992, 1000
        {5000, 49, {}, {3, 11, 19}},   // the best level lies past the last page: no mark
    };
    for (const auto& c : cases) {
        manager().BestRound = c.best_round;
        ui().SelectLevelPressed();
        ASSERT_EQ(ui().GetCurrentLevelPage(), c.page) << c.best_round;
        ASSERT_EQ(ui().LevelBestMarks.size(), 20u);
        ASSERT_EQ(ui().LevelBonusMarks.size(), 20u);
        for (int j = 0; j < 20; ++j) {
            const auto has = [j](const std::vector<int>& v) {
                return std::find(v.begin(), v.end(), j) != v.end();
            };
            EXPECT_EQ(Shown(ui().LevelBestMarks[size_t(j)]), has(c.best))
                << "best " << c.best_round << ", button " << LabelAt(j);
            EXPECT_EQ(Shown(ui().LevelBonusMarks[size_t(j)]), has(c.bonus))
                << "best " << c.best_round << ", button " << LabelAt(j);
            EXPECT_TRUE(ui().LevelPageButtons[size_t(j)]->interactable) << "every level is open";
        }
        ui().ShowLevelSelect(false);
        ui().ShowMainMenu(true);
    }
    // Turning the page moves the marks with the levels: page 0's best (level 1) is not on
    // page 1, whose bonus levels are 24, 32 and 40.
    manager().BestRound = 0;
    ui().SelectLevelPressed();
    Tap(ui().LevelSelect, "NextPage");
    EXPECT_EQ(LabelAt(3), "24");
    for (int j = 0; j < 20; ++j) {
        EXPECT_FALSE(Shown(ui().LevelBestMarks[size_t(j)])) << LabelAt(j);
        EXPECT_EQ(Shown(ui().LevelBonusMarks[size_t(j)]), j == 3 || j == 11 || j == 19)
            << LabelAt(j);
    }
}

TEST_F(LevelSelectTest, PagesWrapRoundBothWays) {
    ui().SelectLevelPressed();  // fresh install: page 0
    Tap(ui().LevelSelect, "PreviousPage");
    EXPECT_EQ(ui().GetCurrentLevelPage(), 49);
    EXPECT_EQ(LabelAt(0), "981");
    Tap(ui().LevelSelect, "NextPage");
    EXPECT_EQ(ui().GetCurrentLevelPage(), 0);
    Tap(ui().LevelSelect, "NextPage");
    EXPECT_EQ(LabelAt(5), "26");
    // Showing the screen again goes back from page 1 to the page of BestRound, here 0. Without
    // that, the 49 presses below would wrap to page 0 instead of ending on 49.
    ui().ShowLevelSelect(true);
    for (int i = 0; i < 49; ++i) ui().NextLevelPagePressed();
    EXPECT_EQ(ui().GetCurrentLevelPage(), 49);
    ui().NextLevelPagePressed();
    EXPECT_EQ(ui().GetCurrentLevelPage(), 0);
    EXPECT_EQ(LabelAt(19), "20");
}

TEST_F(LevelSelectTest, PositionThreeOnPageTwoStartsLevelFortyFour) {
    manager().BestRound = 45;
    ui().SelectLevelPressed();
    ASSERT_EQ(ui().GetCurrentLevelPage(), 2);
    EXPECT_EQ(LabelAt(3), "44");
    // Button names and Round count from 0, labels and analytics from 1: page 2, position 3 is
    // round 2 x 20 + 3 = 43, shown and reported as 44.
    Tap(ui().LevelSelect, "Level3");
    EXPECT_EQ(manager().Round, 43);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_EQ(analytics->reports.back().event, "level_started");
    EXPECT_EQ(analytics->reports.back().level, "44");
    EXPECT_FALSE(Shown(ui().LevelSelect));
    EXPECT_TRUE(Shown(ui().Stats));
}

TEST_F(LevelSelectTest, PlayContinuesAtTheBestLevel) {
    manager().BestRound = 4;
    Tap(ui().MainMenu, "Play");
    EXPECT_EQ(manager().Round, 4);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_FALSE(Shown(ui().MainMenu));
    EXPECT_FALSE(Shown(ui().ElectricityEffect));
    EXPECT_TRUE(Shown(ui().Stats));
    Frame();
    EXPECT_EQ(ui().RoundText->text, "Level 5");
}

TEST_F(LevelSelectTest, BackLeadsToTheMainMenuAndEscDoesTheSame) {
    Tap(ui().MainMenu, "SelectLevel");
    ASSERT_TRUE(Shown(ui().LevelSelect));
    Tap(ui().LevelSelect, "Back");
    EXPECT_FALSE(Shown(ui().LevelSelect));
    EXPECT_TRUE(Shown(ui().MainMenu));
    Tap(ui().MainMenu, "SelectLevel");
    driver->PressKey(Key::Escape);
    EXPECT_TRUE(Shown(ui().MainMenu));
    EXPECT_FALSE(manager().GameStarted) << "the menu course still runs";
}

}  // namespace
}  // namespace tr::test
