// The three monster kinds: where they stand, when they jump, attack and call, how loud, and
// what a hit does to each.
#include <cmath>
#include <string>

#include "audio/audio.h"
#include "obstacles/monster2_controller.h"
#include "obstacles/monster3_controller.h"
#include "obstacles/monster_controller.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/animator.h"
#include "platform/random.h"
#include "tests/obstacles/obstacle_fixture.h"

namespace tr::test {
namespace {

// Each firing of `trigger` moves the state on by one: the state's name counts them.
std::shared_ptr<const AnimatorController> Counting(const std::string& trigger) {
    // The chain has one transition per step, from "0" to "1" and so on up to "20", and the trigger
    // matches only from the current state. Two firings from the start therefore leave the animator
    // in "2", which Fired reads back as a number.
    auto c = std::make_shared<AnimatorController>();
    for (int i = 0; i < 20; ++i) {
        c->states.push_back({std::to_string(i), 1.0f, true, ""});
        c->transitions.push_back({trigger, std::to_string(i), std::to_string(i + 1)});
    }
    // The last state stands outside the loop because no transition leaves it: the count stops at
    // 20, and further firings would go unseen.
    c->states.push_back({"20", 1.0f, true, ""});
    return c;
}

constexpr float kDistance = 800;
// One sixteenth is a power of two, so 32 frames add up to exactly 2.0 in floating point. With a
// step such as 1/60 the sum could land on either side of a limit, and tests of "more than two
// seconds" would depend on rounding.
constexpr float kSixteenth = 0.0625f;  // a frame time the sums keep exact

class Monsters : public ObstacleFixture {
  protected:
    // The obstacle's first child with its track component and a model that counts `trigger`.
    GameObject& MonsterBody(const std::string& trigger) {
        // The model becomes the body's first child, which is why the tests fetch it with
        // GetChild(0). Rebind comes after the controller is assigned, so that the animator starts
        // over on the counting states.
        GameObject& body = Body("Monster");
        body.AddComponent<Obstacle1Controller>().SetDistance(kDistance);
        GameObject& model = body.AddChild("Model");
        Animator& anim = model.AddComponent<Animator>();
        anim.controller = Counting(trigger);
        anim.Rebind();
        return body;
    }
    static int Fired(GameObject& model) {
        // This works only on models that use a Counting controller: stoi throws on a state name
        // that isn't a number.
        return std::stoi(model.GetComponent<Animator>()->currentState());
    }
    Obstacle1Controller& Obstacle(GameObject& body) {
        return *body.GetComponent<Obstacle1Controller>();
    }
    // Where a track-frame offset from the obstacle's centre lies in the world.
    Vec3 At(const Vec3& offset) { return Centre(kDistance) + TrackOffset(kDistance, offset); }
    // The effect sources now playing `clip`.
    std::vector<AudioSource*> Playing(eClip clip) {
        std::vector<AudioSource*> out;
        // A source that has been stopped or has run out no longer counts, so a test has to look
        // right after the frame that should have made the sound.
        for (const Ref<AudioSource>& s : Audio::Instance().Sources)
            if (s->isPlaying() && s->clip() == Audio::Instance().Clip(clip)) out.push_back(s.get());
        return out;
    }
    // Puts the runner `m` units from `p`.
    void RunnerAt(const Vec3& p, float m) {
        // The factors 0.6 and 0.8 form a direction of length 1 (0.36 + 0.64), so the distance is m
        // itself: 100 gives the offset (0, 60, 80). The runner is switched off and stays where it
        // is put.
        runner().transform().SetPosition(p + Vec3(0, 0.6f * m, 0.8f * m));
    }
};

struct SwayCase {
    float angle;        // the phase
    float from_bottom;  // radians round the wall towards +x: sin(angle)
};
void PrintTo(const SwayCase& c, std::ostream* os) { *os << "phase " << c.angle; }

class FirstKindSway : public Monsters, public ::testing::WithParamInterface<SwayCase> {};

// The sway is a sine of a sine: the phase gives an arc of sin(phase) radians, and that arc gives
// the place on the circle. Phase pi/2 means 1 radian, so the body stands at about (37.9, -24.3)
// from the centre in the track's frame.
TEST_P(FirstKindSway, StandsOnTheCircleOfFortyFive) {
    GameObject& body = MonsterBody("Jump");
    MonsterController& monster = body.AddComponent<MonsterController>();
    monster.Monster = Ref<GameObject>(&body.transform().GetChild(0));
    // The first frame draws a random phase. The test's own phase has to be set after it, or the
    // draw would overwrite it.
    Frame(0);
    monster.Angle = GetParam().angle;
    Frame(0);  // no time: it is placed, its phase stays
    const float d = GetParam().from_bottom;
    EXPECT_LT(glm::distance(body.transform().position(),
                            At(Vec3(45 * std::sin(d), -45 * std::cos(d), 0))),
              1e-3f);
}

// The quarter turns are the two ends of the swing. Phase pi has to be back at the bottom, which
// tells a swing from a full trip round the tunnel.
INSTANTIATE_TEST_SUITE_P(Phases, FirstKindSway,
                         ::testing::Values(SwayCase{0, 0}, SwayCase{kPi / 2, 1},
                                           SwayCase{-kPi / 2, -1}, SwayCase{kPi, 0}));

// The test draws from the seeded generator itself, then seeds it again so that the monster gets
// the same number. This holds only while the monster's draw is the first one after the second
// seeding.
TEST_F(Monsters, FirstKindDrawsItsPhaseAndAdvancesItOneAndAHalfASecond) {
    for (int seed : {3, 17, 99}) {
        GameObject& body = MonsterBody("Jump");
        MonsterController& monster = body.AddComponent<MonsterController>();
        Random::Global().Seed(seed);
        const int drawn = Random::Global().Range(-45, 45);
        Random::Global().Seed(seed);
        Frame(0);
        EXPECT_EQ(monster.Angle, static_cast<float>(drawn)) << "seed " << seed;
        // One sixteenth of a second at 1.5 a second adds 0.09375 to the phase.
        Frame(kSixteenth);
        EXPECT_NEAR(monster.Angle, static_cast<float>(drawn) + 1.5f * kSixteenth, 1e-4f);
        // The parent is the root that Body made, so the whole monster goes and the next seed is
        // tried without it.
        scene().DestroyImmediate(*body.transform().parent());
    }
}

TEST_F(Monsters, FirstKindJumpsOnlyAfterMoreThanTwoSeconds) {
    GameObject& body = MonsterBody("Jump");
    MonsterController& monster = body.AddComponent<MonsterController>();
    GameObject& model = body.transform().GetChild(0);
    monster.Monster = Ref<GameObject>(&model);
    Frames(32, kSixteenth);  // exactly 2 s: not more
    EXPECT_EQ(Fired(model), 0);
    // The 33rd frame brings the timer to 2.0625, the first value above 2.
    Frame(kSixteenth);
    EXPECT_EQ(Fired(model), 1);
    EXPECT_EQ(monster.AttackTimer, 0.0f) << "the excess is dropped";
    // If the extra 0.0625 were carried over, the second jump would come within these 32 frames. A
    // timer restarted at 0 only reaches 2.0 here and needs one frame more.
    Frames(32, kSixteenth);
    EXPECT_EQ(Fired(model), 1);
    Frame(kSixteenth);
    EXPECT_EQ(Fired(model), 2);
}

// Flying and swaying both write the body's position. The sway places it anew in each frame, so the
// flight never adds up and the distance from the centre stays 45.
TEST_F(Monsters, FirstKindStaysOnItsPathAfterAHit) {
    GameObject& body = MonsterBody("Jump");
    MonsterController& monster = body.AddComponent<MonsterController>();
    GameObject& model = body.transform().GetChild(0);
    monster.Monster = Ref<GameObject>(&model);
    Frame(kSixteenth);
    Obstacle(body).FlyUp();
    for (int i = 0; i < 40; ++i) {
        Frame(kSixteenth);  // three physics steps of flying, then placed again
        EXPECT_NEAR(glm::distance(body.transform().position(), Centre(kDistance)), 45.0f, 1e-2f);
    }
    // The 41 frames make about 2.56 s, enough for one jump and too short for a second.
    EXPECT_EQ(Fired(model), 1) << "and keeps jumping";
}

struct HopCase {
    float side, jump;
    Vec3 offset;  // in the track frame
};
void PrintTo(const HopCase& c, std::ostream* os) { *os << "side " << c.side << " jump " << c.jump; }

class SecondKindHop : public Monsters, public ::testing::WithParamInterface<HopCase> {};

// Sideways the body stands at 30 times the sine of the side phase. Its height starts at -30, gains
// 50 at either end of the sway and loses 50 when the jump phase is at a quarter turn.
TEST_P(SecondKindHop, SwaysThirtyAndHopsFromTheFloor) {
    GameObject& body = MonsterBody("Attack");
    Monster2Controller& monster = body.AddComponent<Monster2Controller>();
    Frame(0);
    monster.SideAngle = GetParam().side;
    monster.JumpAngle = GetParam().jump;
    Frame(0);
    EXPECT_LT(glm::distance(body.transform().position(), At(GetParam().offset)), 1e-3f);
}

// The third case has both effects at once and they cancel: -30 + 50 - 50 = -30. It also shows that
// a sway to the negative side raises the body just as the positive side does.
INSTANTIATE_TEST_SUITE_P(Phases, SecondKindHop,
                         ::testing::Values(HopCase{0, 0, {0, -30, 0}},
                                           HopCase{kPi / 2, 0, {30, 20, 0}},
                                           HopCase{-kPi / 2, kPi / 2, {-30, -30, 0}},
                                           HopCase{0, kPi / 2, {0, -80, 0}}));

struct VolumeCase {
    float metres;
    float volume;
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.metres << " units away"; }

class CallVolume : public Monsters, public ::testing::WithParamInterface<VolumeCase> {};

// The expected volume is 100 divided by the distance, capped at 1: 200 units give 0.5, while 50
// units would give 2 and are held at 1.
TEST_P(CallVolume, SecondKindAttackIsLouderNearTheRunner) {
    GameObject& body = MonsterBody("Attack");
    Monster2Controller& monster = body.AddComponent<Monster2Controller>();
    GameObject& model = body.transform().GetChild(0);
    monster.Monster = Ref<GameObject>(&model);
    // One frame takes the timer from 1.99 to about 2.05, so the attack and its call fall in the
    // very frame for which the distance was set up.
    monster.AttackTimer = 1.99f;
    RunnerAt(At(Vec3(0, -30, 0)), GetParam().metres);  // where it stands in its first frame
    Frame(kSixteenth);
    EXPECT_EQ(Fired(model), 1);
    const std::vector<AudioSource*> calls = Playing(eClip::Monster2);
    // This has to be an ASSERT, because the next lines read the first element.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0]->volume(), GetParam().volume, 1e-3f);
    EXPECT_FALSE(calls[0]->loop());
}

TEST_P(CallVolume, ThirdKindCallIsLouderNearTheRunner) {
    GameObject& body = MonsterBody("Idle");
    Monster3Controller& group = body.AddComponent<Monster3Controller>();
    // This timer runs down, so a single frame takes it below zero and the group calls.
    group.SoundTimer = 0.01f;
    // The group's members move in the body's local space and the body stays put, so its position
    // before the frame is the one the volume is worked out from.
    RunnerAt(body.transform().position(), GetParam().metres);
    Frame(kSixteenth);
    const std::vector<AudioSource*> calls = Playing(eClip::Monster3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0]->volume(), GetParam().volume, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Distances, CallVolume,
                         ::testing::Values(VolumeCase{50, 1}, VolumeCase{100, 1},
                                           VolumeCase{200, 0.5f}, VolumeCase{400, 0.25f}));

TEST_F(Monsters, SecondKindFreezesAfterAHit) {
    GameObject& body = MonsterBody("Attack");
    Monster2Controller& monster = body.AddComponent<Monster2Controller>();
    GameObject& model = body.transform().GetChild(0);
    monster.Monster = Ref<GameObject>(&model);
    Frames(40, kSixteenth);  // 2.5 s: one attack
    ASSERT_EQ(Fired(model), 1);
    // Calls left over from before the hit are silenced, so that a source found playing at the end
    // must have started afterwards.
    for (AudioSource* s : Playing(eClip::Monster2)) s->Stop();
    Obstacle(body).FlyUp();
    const float side = monster.SideAngle, jump = monster.JumpAngle;
    const Vec3 before = body.transform().position();
    // With one physics step a frame the flight can be counted: five steps of 10 make 50 along the
    // track frame's up axis. A frame of one sixteenth would run three or four steps.
    Frames(5, kStep);  // one physics step a frame
    EXPECT_LT(
        glm::distance(body.transform().position(), before + TrackOffset(kDistance, Vec3(0, 50, 0))),
        1e-2f)
        << "only the flight moves it: 10 a step";
    // This is 3.75 s, longer than the wait between two attacks.
    Frames(60, kSixteenth);
    EXPECT_EQ(Fired(model), 1) << "no more attacks";
    EXPECT_TRUE(Playing(eClip::Monster2).empty()) << "no more sounds";
    EXPECT_EQ(monster.SideAngle, side);
    EXPECT_EQ(monster.JumpAngle, jump);
}

TEST_F(Monsters, ThirdKindGreetsIdleAndCirclesOppositeEachOther) {
    GameObject& body = MonsterBody("Idle");
    Monster3Controller& group = body.AddComponent<Monster3Controller>();
    GameObject& first = body.transform().GetChild(0);
    GameObject& second = body.AddChild("Second");
    second.AddComponent<Animator>().controller = Counting("Idle");
    second.GetComponent<Animator>()->Rebind();
    // The order matters: the first entry hops with the sine of the jump phase and the second with
    // its cosine.
    group.Monsters = {Ref<GameObject>(&first), Ref<GameObject>(&second)};
    Frame(kSixteenth);
    EXPECT_EQ(Fired(first), 1);
    EXPECT_EQ(Fired(second), 1);
    for (int i = 0; i < 50; ++i) {
        // The phases are read before the frame because the group places its members first and
        // advances the phases afterwards. Read later, they would be one frame ahead of the poses.
        const float s = group.SideAngle, j = group.JumpAngle;
        Frame(kSixteenth);
        const Vec3 a = first.transform().localPosition(), b = second.transform().localPosition();
        EXPECT_NEAR(std::hypot(a.x, a.z), 30.0f, 1e-3f);
        EXPECT_NEAR(b.x, -a.x, 1e-3f) << "opposite on the circle";
        EXPECT_NEAR(b.z, -a.z, 1e-3f);
        // The sway lifts by up to 30 and the hop lowers by up to 65. With both phases at 0 the
        // first member is at height 0 and the second at -65.
        EXPECT_NEAR(a.y, std::fabs(30 * std::sin(s)) - std::fabs(65 * std::sin(j)), 1e-3f);
        EXPECT_NEAR(b.y, std::fabs(30 * std::sin(s)) - std::fabs(65 * std::cos(j)), 1e-3f)
            << "its hop a quarter turn on";
    }
}

TEST_F(Monsters, ThirdKindDrawsItsNextCallFromOneToThreeSeconds) {
    GameObject& body = MonsterBody("Idle");
    Monster3Controller& group = body.AddComponent<Monster3Controller>();
    group.SoundTimer = 0.05f;
    Random::Global().Seed(11);
    const float next = Random::Global().Range(1.0f, 3.0f);
    Random::Global().Seed(11);
    Frame(kSixteenth);
    // Exact equality also shows that the new wait isn't shortened by the frame in which it was
    // drawn.
    EXPECT_EQ(group.SoundTimer, next);
    EXPECT_GE(next, 1.0f);
    EXPECT_LE(next, 3.0f);
}

TEST_F(Monsters, ThirdKindFreezesAfterAHit) {
    GameObject& body = MonsterBody("Idle");
    Monster3Controller& group = body.AddComponent<Monster3Controller>();
    GameObject& first = body.transform().GetChild(0);
    group.Monsters = {Ref<GameObject>(&first)};
    Frames(10, kSixteenth);
    Obstacle(body).FlyUp();
    // The local position is compared because the flight moves the body, and with it the model's
    // world position.
    const Vec3 pose = first.transform().localPosition();
    const float timer = group.SoundTimer;
    // Five seconds is longer than the longest wait that can be drawn, 3 s.
    Frames(80, kSixteenth);  // 5 s: it would have called
    EXPECT_EQ(first.transform().localPosition(), pose);
    EXPECT_EQ(group.SoundTimer, timer);
    EXPECT_TRUE(Playing(eClip::Monster3).empty());
}

TEST_F(Monsters, WithTheSoundOffTheyStillAttack) {
    Audio::Instance().SetSoundOn(false);
    GameObject& body = MonsterBody("Attack");
    Monster2Controller& monster = body.AddComponent<Monster2Controller>();
    GameObject& model = body.transform().GetChild(0);
    monster.Monster = Ref<GameObject>(&model);
    // The 70 frames make 4.375 s: past two waits of two seconds and short of a third.
    Frames(70, kSixteenth);
    EXPECT_EQ(Fired(model), 2);
    EXPECT_TRUE(Playing(eClip::Monster2).empty());
}

}  // namespace
}  // namespace tr::test
