// Why a run was lost, on the round-over card: an obstacle hit with fewer rings than a hit
// costs (5), a wall that asks more than the runner holds, and every other end of a run, which
// leaves the two lines blank.
#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class LossReasonTest : public MenuFixture {
  protected:
    // Level index 2 under way with `rings` held, contacts handed in by the test.
    void Running(int rings) {
        NoContacts();
        ui().EnterLevel(2);
        Frames(30);
        runner().SetTotalRings(rings);
    }
    // A placed-object-like tree, Root / Body / Contact, as the course places them; a wall's
    // number sits on the contact's parent.
    GameObject& Thing(const std::string& tag, int wall_rings = -1) {
        GameObject& root = scene().CreateObject("Root");
        GameObject& body = root.AddChild("Body");
        body.AddComponent<Obstacle1Controller>();
        if (wall_rings >= 0) body.AddComponent<WallController>().Rings = wall_rings;
        GameObject& contact = body.AddChild("Contact");
        if (!tag.empty()) contact.SetTag(tag);
        return contact;
    }
    std::string Reason() { return ui().LossReason->text; }
    std::string Cost() { return ui().LossCost->text; }
};

TEST_F(LossReasonTest, TheCardSaysWhatTheHitOrTheWallAsked) {
    const struct {
        const char* what;
        std::string tag;
        int wall, rings;
        const char *reason, *cost;
    } cases[] = {
        // An obstacle costs 5: with 4 or 0 held the run is lost.
        {"obstacle, 4 held", "", -1, 4, "Hit with too few rings", "A hit costs 5, held 4"},
        {"obstacle, 0 held", "", -1, 0, "Hit with too few rings", "A hit costs 5, held 0"},
        // A smash piece on the ground is an ordinary hit.
        {"smash on the ground", "smash", -1, 2, "Hit with too few rings", "A hit costs 5, held 2"},
        // A wall of 12 against 10 held asks its number.
        {"wall of 12, 10 held", "wall", 12, 10, "Not enough rings", "Needed 12, held 10"},
        // A wall of 3 against 2 held asks 3: still a wall loss, with the wall's own words.
        {"wall of 3, 2 held", "wall", 3, 2, "Not enough rings", "Needed 3, held 2"},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh game for each case
        SetUp();
        Running(c.rings);
        runner().OnTriggerEnter(Thing(c.tag, c.wall));
        Frame();  // the game manager hears of the end in the frame's first update
        ASSERT_TRUE(ui().IsRoundOverVisible()) << c.what;
        EXPECT_EQ(ui().GameResult->text, "YOU LOST!") << c.what;
        EXPECT_EQ(ui().RingsWon->text, "x0") << c.what;
        EXPECT_EQ(Reason(), c.reason) << c.what;
        EXPECT_EQ(Cost(), c.cost) << c.what;
    }
}

TEST_F(LossReasonTest, HitsThatDoNotLoseAndOtherEndsLeaveTheLinesBlank) {
    // With exactly 5 rings a hit leaves 0 and the run goes on; a shield takes the next hit.
    Running(5);
    runner().OnTriggerEnter(Thing(""));
    runner().OnTriggerEnter(Thing("shield"));
    runner().OnTriggerEnter(Thing(""));
    Frame();
    ASSERT_FALSE(manager().IsGameOver);
    // A win ends the run: nothing from the hits above shows.
    manager().GameOver(true);
    Frame();
    EXPECT_EQ(ui().GameResult->text, "YOU WON!");
    EXPECT_EQ(Reason(), "");
    EXPECT_EQ(Cost(), "");

    // A loss after one with a reason: the new one is told, not the old one.
    Tap(ui().RoundOver, "NextLevelButton");
    NoContacts();
    runner().SetTotalRings(1);
    runner().OnTriggerEnter(Thing(""));
    Frame();
    ASSERT_TRUE(ui().IsRoundOverVisible());
    EXPECT_EQ(Cost(), "A hit costs 5, held 1");
    Tap(ui().RoundOver, "RestartButton");
    manager().GameOver(false);  // an end no hit or wall caused
    Frame();
    EXPECT_EQ(Reason(), "");
    EXPECT_EQ(Cost(), "");
}

}  // namespace
}  // namespace tr::test
