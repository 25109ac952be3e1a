// The runner's contacts: obstacle and wall costs, the shield, smashing after a dash,
// pickups, lost rings and the distance label.
#include <gtest/gtest.h>

#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/random.h"
#include "platform/text_label.h"
#include "runner/lost_ring_controller.h"
#include "runner/reward_text_controller.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

// Hands the runner contacts built by the test and checks what each one does to rings, speed,
// shield, animation and the obstacle itself. A test usually calls Running, which starts a level
// with the runner's own contacts off, then passes the result of Obstacle to OnTriggerEnter, so
// just the contacts it chose can count. Rings, speed and shield are checked straight after that
// call, while removed pickups and the game manager's state are checked after a further Frame. The
// physics test leaves contacts on instead, and the lost ring test runs on an engine of its own.
class RunnerContacts : public RunnerFixture {
  protected:
    // A placed-object-like tree: Root / Body (Obstacle1Controller) / Contact (tagged).
    GameObject& Obstacle(const std::string& tag, int wall_rings = -1) {
        GameObject& root = scene().CreateObject("Root");
        GameObject& body = root.AddChild("Body");
        body.AddComponent<Obstacle1Controller>();
        // The default of -1 adds no WallController; 0 would still add one, with a number of 0.
        if (wall_rings >= 0) body.AddComponent<WallController>().Rings = wall_rings;
        GameObject& contact = body.AddChild("Contact");
        contact.SetTag(tag);
        return contact;
    }
    // Takes the contact, not the body: the controller sits on the parent, so an object without a
    // parent must not be passed here.
    float FlyingUp(GameObject& contact) {
        return contact.transform().parent()->GetComponent<Obstacle1Controller>()->FlyingUp;
    }
    // Counts the rings in the scene at this moment, so the number falls again once scattered rings
    // have lived out their time.
    int LostRings() {
        std::vector<LostRingController*> rings;
        scene().FindObjectsOfType(rings, true);
        return static_cast<int>(rings.size());
    }
    // Counts lost runs too: a defeat is also reported as level_finished, with completed false.
    int Finished() {
        int n = 0;
        for (auto& r : analytics->reports) n += r.event == "level_finished";
        return n;
    }
    // A level under way at full speed, contacts handed in by the test.
    void Running(int rings) {
        StartLevel(0, /*contacts=*/false);
        Frames(180);
        // Set after the run-up, so the count asked for is what the first contact meets.
        player().SetTotalRings(rings);
    }
    std::string AnimState() { return player().GetCharacterAnimator()->currentState(); }
};

struct HitCase {
    int rings;
    bool lost;
    int left;
    bool flies;
};

class RunnerObstacleHit : public RunnerContacts, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RunnerObstacleHit, CostsFiveRingsAndStopsTheRunner) {
    const HitCase c = GetParam();
    Running(c.rings);
    GameObject& obstacle = Obstacle("Untagged");
    // Called directly, so the checks that follow see the handler's own effect before any frame has
    // passed.
    player().OnTriggerEnter(obstacle);
    EXPECT_EQ(player().TotalRings(), c.left);
    EXPECT_EQ(player().GetSpeed(), 0.0f);
    EXPECT_EQ(LostRings(), 5) << "exactly five rings fly, even when fewer were held";
    EXPECT_EQ(FlyingUp(obstacle) > 0, c.flies);
    EXPECT_EQ(player().IsRunOver(), c.lost);
    EXPECT_EQ(player().Explosion->activeSelf(), c.lost);
    EXPECT_EQ(AnimState(), c.lost ? "Death" : "Hit");
    Frame();  // the game manager hears of the end in the frame's first update
    EXPECT_EQ(manager().IsGameOver, c.lost);
    EXPECT_EQ(Finished(), c.lost ? 1 : 0);
    if (c.lost) {
        EXPECT_FALSE(analytics->reports.back().completed);
        // A fresh obstacle, so the unchanged counts come from the game being over and not from an
        // object already hit.
        player().OnTriggerEnter(Obstacle("Untagged"));
        EXPECT_EQ(Finished(), 1) << "contacts after the game is over are ignored";
        EXPECT_EQ(LostRings(), 5);
    }
}

// Around the price of five: 4 rings cannot pay, so the run is lost and the count ends at 0, not
// -1; 5 pay exactly and the run goes on with 0, but the obstacle stays put; 10 leave 5 and the
// obstacle flies.
INSTANTIATE_TEST_SUITE_P(Rings, RunnerObstacleHit,
                         ::testing::Values(HitCase{4, true, 0, false}, HitCase{5, false, 0, false},
                                           HitCase{10, false, 5, true}),
                         [](const auto& info) {
                             return "Holding" + std::to_string(info.param.rings);
                         });

TEST_F(RunnerContacts, ShieldAbsorbsOneObstacleAndASecondPickupStaysPut) {
    Running(10);
    GameObject& pickup = Obstacle("shield");
    // The Ref turns false once its object is destroyed, so it can still be asked after the frame,
    // when the plain reference may no longer be used.
    Ref<GameObject> first(&pickup);
    player().OnTriggerEnter(pickup);
    EXPECT_EQ(player().GetShield(), 1);
    EXPECT_TRUE(player().ShieldParticles->activeSelf());
    GameObject& label = player().ShieldTextEffect->gameObject();
    EXPECT_TRUE(label.activeSelf());
    Frame();
    EXPECT_FALSE(first) << "the pickup is taken";

    // Hidden by hand, so that finding it active below proves the second contact shows the label
    // again although the shield stays at 1.
    label.SetActive(false);
    GameObject& second = Obstacle("shield");
    Ref<GameObject> second_ref(&second);
    player().OnTriggerEnter(second);
    Frame();
    EXPECT_TRUE(second_ref) << "a shielded runner leaves the pickup";
    EXPECT_EQ(player().GetShield(), 1);
    EXPECT_TRUE(label.activeSelf());

    const float speed = player().GetSpeed();
    GameObject& hit = Obstacle("Untagged");
    player().OnTriggerEnter(hit);
    EXPECT_EQ(player().TotalRings(), 10);
    EXPECT_EQ(player().GetSpeed(), speed);
    EXPECT_EQ(player().GetShield(), 0);
    EXPECT_FALSE(player().ShieldParticles->activeSelf());
    EXPECT_GT(FlyingUp(hit), 0.0f) << "with rings left the obstacle flies";

    // The shield is spent, so this one costs the usual five, 10 - 5 = 5, and stops the runner.
    player().OnTriggerEnter(Obstacle("Untagged"));
    EXPECT_EQ(player().TotalRings(), 5);
    EXPECT_EQ(player().GetSpeed(), 0.0f);
}

TEST_F(RunnerContacts, ALevelStartTakesTheShieldAndItsEffect) {
    Running(0);
    player().OnTriggerEnter(Obstacle("shield"));
    ASSERT_TRUE(player().ShieldParticles->activeSelf());
    // No frame follows, so the shield and its effect must be gone by the time StartGame returns.
    archon().StartGame(0);
    EXPECT_EQ(player().GetShield(), 0);
    EXPECT_FALSE(player().ShieldParticles->activeSelf());
}

struct WallCase {
    int rings;
    int shield;
    int left;
    bool lost;
    int flying;
};

class RunnerWallHit : public RunnerContacts, public ::testing::WithParamInterface<WallCase> {};

TEST_P(RunnerWallHit, CostsFiveOrItsNumberAndIgnoresTheShield) {
    const WallCase c = GetParam();
    Running(c.rings);
    if (c.shield) player().OnTriggerEnter(Obstacle("shield"));
    // Read after the shield pickup and just before the wall, with no frame between, so the speeds
    // can be compared exactly.
    const float speed = player().GetSpeed();
    player().OnTriggerEnter(Obstacle("wall", 12));
    EXPECT_EQ(player().TotalRings(), c.left);
    EXPECT_EQ(player().IsRunOver(), c.lost);
    EXPECT_EQ(LostRings(), c.flying);
    EXPECT_EQ(player().GetShield(), c.shield) << "walls ignore the shield";
    if (!c.lost) {
        EXPECT_EQ(player().GetSpeed(), speed) << "a wall does not stop the runner";
    }
    Frame();  // the game manager hears of the end in the frame's first update
    EXPECT_EQ(manager().IsGameOver, c.lost);
}

// The wall's number, 12, is what the runner must hold, not what is paid: 20 leaves 15 and 12
// leaves 7, with five rings flying. Holding 10 is too few, so the run is lost, the count drops to
// 0 and 12 rings fly.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RunnerWallHit,
    ::testing::Values(WallCase{20, 0, 15, false, 5}, WallCase{20, 1, 15, false, 5},
                      WallCase{12, 0, 7, false, 5}, WallCase{10, 0, 0, true, 12}),
    [](const auto& info) {
        // Test names must be unique within the suite; the suffix tells the two cases holding 20
        // apart.
        return "Holding" + std::to_string(info.param.rings) + (info.param.shield ? "Shielded" : "");
    });

TEST_F(RunnerContacts, WallWithoutParentCostsNothing) {
    Running(10);
    // Built by hand because Obstacle always gives its contact a parent. Without one there is no
    // wall number to find: the rings stay, yet the hit animation still plays.
    GameObject& loose = scene().CreateObject("Loose");
    loose.SetTag("wall");
    player().OnTriggerEnter(loose);
    EXPECT_EQ(player().TotalRings(), 10);
    EXPECT_EQ(AnimState(), "Hit");
}

TEST_F(RunnerContacts, SmashIsFreeOnlyInTheAirAfterTheDash) {
    Running(10);
    // On the ground: an ordinary hit.
    player().OnTriggerEnter(Obstacle("smash"));
    EXPECT_EQ(player().TotalRings(), 5);
    EXPECT_EQ(LostRings(), 5);

    player().SetTotalRings(10);
    // Time for the hit to pass and for its five scattered rings to disappear, which the final
    // count of 0 relies on.
    Frames(120);
    player().StartJump();
    Frame();
    ASSERT_GT(player().GetJumpTime(), 0.0f);
    // The same call as the jump: made in the air it starts the dash and uses up the permission for
    // another.
    player().StartJump();  // the dash
    ASSERT_FALSE(player().GetAllowDash());
    Frame();
    const float speed = player().GetSpeed();
    EXPECT_EQ(speed, 260.0f);
    GameObject& glass = Obstacle("smash");
    player().OnTriggerEnter(glass);
    EXPECT_EQ(player().TotalRings(), 10);
    EXPECT_EQ(player().GetSpeed(), speed);
    EXPECT_GT(FlyingUp(glass), 0.0f);
    EXPECT_EQ(LostRings(), 0) << "the ground hit's rings are gone; the smash scatters none";
}

TEST_F(RunnerContacts, SmashInTheAirBeforeTheDashIsAHitThatEndsNoDash) {
    Running(10);
    player().StartJump();
    Frame();
    player().OnTriggerEnter(Obstacle("smash"));
    EXPECT_EQ(player().TotalRings(), 5);
    EXPECT_EQ(player().GetDashTime(), 0.0f);
    // Read after the contact but before the next frame, because the turn shows in that frame's
    // update.
    const float direction = player().GetJumpDirection();
    Frame();
    EXPECT_EQ(player().GetJumpDirection(), -direction) << "the hit turns the jump round";
}

TEST_F(RunnerContacts, PickupsOnlyPlayTheirSoundsHereAndMenuContactsAreIgnored) {
    Running(3);
    player().OnTriggerEnter(Obstacle("coin"));
    player().OnTriggerEnter(Obstacle("gold"));
    EXPECT_EQ(player().TotalRings(), 3);
    EXPECT_EQ(AnimState(), "Run");
    player().AddRings(5);
    EXPECT_EQ(player().TotalRings(), 8);

    // The same contact would otherwise cost five of the 8 rings.
    player().InMenu = true;
    player().OnTriggerEnter(Obstacle("Untagged"));
    EXPECT_EQ(player().TotalRings(), 8);
}

TEST_F(RunnerContacts, ContactsArriveThroughThePhysicsStep) {
    StartLevel(0, /*contacts=*/true);
    Frame();
    player().SetTotalRings(7);
    GameObject& block = Obstacle("Untagged");
    block.AddComponent<BoxCollider>().size = {4, 4, 4};
    // Placed right on the runner, so the next frame's physics step finds the overlap and takes 7 -
    // 5 = 2 rings. A second report would find fewer than five and end the run at 0, so a steady 2
    // shows there was one.
    block.transform().SetPosition(player().transform().position());
    Frame();
    EXPECT_EQ(player().TotalRings(), 2);
    Frames(3);
    EXPECT_EQ(player().TotalRings(), 2) << "one contact, reported once";
}

TEST_F(RunnerContacts, DistanceLabelEvery4000) {
    StartLevel(8, false);  // 8000 units long
    GameObject& label = player().DistanceTextEffect->gameObject();
    TextLabel& text = *label.GetComponent<TextLabel>();
    Frames(200);
    EXPECT_FALSE(label.activeSelf()) << "nothing at the start of a run";
    // One frame's travel carries the runner over 4000, the first mark.
    player().Distance = 3999;
    Frame();
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(text.text, "1K distance");
    label.SetActive(false);
    // Arguments are the distance before and after a step. Reaching 8000 exactly counts, and 8000 /
    // 4000 gives the 2 in the text; 4001 to 7999 further down passes no multiple, so the label
    // stays hidden.
    player().CheckDistance(7990, 8000);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(text.text, "2K distance");
    label.SetActive(false);
    player().CheckDistance(4001, 7999);
    EXPECT_FALSE(label.activeSelf());
    // In the player's language, as the flow hands it down.
    engine->settings().systemLanguage = "fr";
    player().CheckDistance(7990, 8000);
    EXPECT_EQ(text.text, "2\u00a0km\u00a0!");
}

TEST(LostRing, DrawsXThenZAndFliesForTwoSeconds) {
    Engine engine;
    Random::Global().Seed(42);
    // Draws the two values the ring should get, then seeds again so the controller repeats them.
    // This holds only while it draws x before z over the same range, with no other draw in
    // between.
    const float vx = Random::Global().Range(-100.0f, 100.0f);
    const float vz = Random::Global().Range(-100.0f, 100.0f);
    Random::Global().Seed(42);
    GameObject& ring = engine.scene().CreateObject("LostRing");
    Ref<GameObject> alive(&ring);
    LostRingController& lost = ring.AddComponent<LostRingController>();
    const float dt = 0.02f;
    engine.Tick(dt);
    EXPECT_EQ(lost.GetVelocity().x, vx);
    EXPECT_EQ(lost.GetVelocity().z, vz);
    // The upward speed starts at 100 and loses 100 per second: 98 after one tick of 0.02.
    EXPECT_NEAR(lost.GetVelocity().y, 100 - 100 * dt, 1e-4f);
    float top = 0;
    for (int i = 1; i < 99; ++i) {
        engine.Tick(dt);
        top = std::max(top, ring.transform().position().y);
        // With the tick before the loop this is the 50th, one second in, when the speed has fallen
        // to 0.
        if (i == 49) {
            EXPECT_NEAR(lost.GetVelocity().y, 0, 1e-3f) << "rises for one second";
        }
    }
    // Each tick moves the ring before slowing it: steps of 2, 1.96, 1.92 and so on add up to 51
    // over 50 ticks, where exact motion would give 50.
    EXPECT_NEAR(top, 51, 0.1f);
    EXPECT_TRUE(alive);
    // 99 ticks, or 1.98 seconds, have passed; two more reach 2.02, clear of rounding at the
    // two-second limit.
    engine.Tick(dt);
    engine.Tick(dt);
    EXPECT_FALSE(alive) << "gone after two seconds";
}

TEST_F(RunnerContacts, LostRingsBelongToTheTrackAndStartAtTheRunner) {
    Running(10);
    player().OnTriggerEnter(Obstacle("Untagged"));
    std::vector<LostRingController*> rings;
    scene().FindObjectsOfType(rings, true);
    ASSERT_EQ(rings.size(), 5u);
    for (LostRingController* r : rings) {
        EXPECT_EQ(r->transform().parent(), &track().gameObject());
        // No frame has run since the hit, so the rings have not yet moved from where they were
        // made.
        ExpectNear(r->transform().position(), player().transform().position(), 1e-3f);
        ExpectNear(r->transform().localScale(), Vec3(0.7f), 1e-6f);
    }
}

}  // namespace
}  // namespace tr::test
