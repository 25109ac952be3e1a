// The props that move: swinging, bobbing, pulsing, slamming, spinning, turning, facing the
// camera, falling ice and doors that open as the runner comes.
#include <cmath>
#include <string>

#include "obstacles/back_forth_controller.h"
#include "obstacles/face_camera_controller.h"
#include "obstacles/ghost_controller.h"
#include "obstacles/ice_controller.h"
#include "obstacles/open_controller.h"
#include "obstacles/ring_controller.h"
#include "obstacles/scale_controller.h"
#include "obstacles/slammer_controller.h"
#include "obstacles/spin_controller.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "tests/obstacles/obstacle_fixture.h"

namespace tr::test {
namespace {

// Shared ground for the tests below: each puts a controller on a fresh body, runs frames of a
// chosen length and compares the transform with a value worked out by hand. The frame length
// matters, because some props advance by elapsed time, some by a fixed amount per frame, and the
// rings by physics step.
class Props : public ObstacleFixture {
  protected:
    GameObject& Prop() { return Body("Prop"); }
    // A zero time scale stops scaled time and the physics steps while frames go on running, so a
    // prop that counts frames keeps moving during a pause.
    void Pause(bool paused) { engine->time().timeScale = paused ? 0.0f : 1.0f; }
};

struct AxisCase {
    std::string axis;
    Vec3 second;  // the local position after the second frame
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; it makes a failed case show its axis.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << "axis \"" << c.axis << "\""; }

class BackForthAxis : public Props, public ::testing::WithParamInterface<AxisCase> {};

// Speed 5 and frames of 0.1 s: the first frame sets sin(0), the second sin(0.5).
TEST_P(BackForthAxis, SwingsAlongItsAxisOnly) {
    GameObject& prop = Prop();
    // A start far from the offset shows which coordinates are written: a known axis replaces all
    // three, giving 2 and 3 on the axes that do not swing, not 9.
    prop.transform().SetLocalPosition(Vec3(9, 9, 9));
    BackForthController& swing = prop.AddComponent<BackForthController>();
    swing.Speed = 5;
    swing.Range = 10;
    swing.Offset = Vec3(1, 2, 3);
    swing.Axis = GetParam().axis;
    Frames(2, 0.1f);
    EXPECT_LT(glm::distance(prop.transform().localPosition(), GetParam().second), 1e-4f);
}

// The phase after one 0.1 s step at speed 5 is 0.5, so the swing is 10 * 0.479, about 4.79.
const float kSwing = 10 * std::sin(0.5f);
// The last two cases name no known axis: the prop stays at (9, 9, 9) and does not even take the
// offset.
INSTANTIATE_TEST_SUITE_P(Axes, BackForthAxis,
                         ::testing::Values(AxisCase{"x", {1 + kSwing, 2, 3}},
                                           AxisCase{"y", {1, 2 + kSwing, 3}},
                                           AxisCase{"z", {1, 2, 3 + kSwing}},
                                           AxisCase{"X", {9, 9, 9}}, AxisCase{"", {9, 9, 9}}));

// The phases of the three frames are 0, 0.5 and 1. The two frames under "X" place nothing but
// still advance it, so the first placed frame shows sin(1). Had the phase waited, x would be 0.
// The factor 50 is the default range.
TEST_F(Props, BackForthWithAnUpperCaseAxisStillRunsItsPhase) {
    GameObject& prop = Prop();
    BackForthController& swing = prop.AddComponent<BackForthController>();
    swing.Speed = 5;
    swing.Axis = "X";
    Frames(2, 0.1f);
    swing.Axis = "x";
    Frame(0.1f);
    EXPECT_NEAR(prop.transform().localPosition().x, 50 * std::sin(1.0f), 1e-4f);
}

TEST_F(Props, GhostBobsFifteenAroundItsOffsetFromADrawnPhase) {
    GameObject& ghost = Prop();
    ghost.transform().SetLocalPosition(Vec3(4, 0, 70));
    GhostController& bob = ghost.AddComponent<GhostController>();
    bob.Offset = -28;
    // The ghost takes its phase from the global generator in its first frame, not when it is
    // added. Drawing the same number here and then seeding again gives the ghost an identical
    // draw, provided nothing else draws in between.
    Random::Global().Seed(21);
    const float phase = Random::Global().Range(0.0f, kPi);
    Random::Global().Seed(21);
    Frame(0);
    EXPECT_NEAR(ghost.transform().localPosition().y, 15 * std::sin(phase) - 28, 1e-4f);
    // This frame still shows the drawn phase, because each frame places first and advances
    // afterwards; the 0.5 added here, 5 radians a second for 0.1 s, appears in the next one.
    Frame(0.1f);
    const Vec3 p = ghost.transform().localPosition();
    EXPECT_NEAR(p.y, 15 * std::sin(phase) - 28, 1e-4f) << "the phase moves after placing";
    Frame(0.1f);
    EXPECT_NEAR(ghost.transform().localPosition().y, 15 * std::sin(phase + 0.5f) - 28, 1e-4f);
    EXPECT_EQ(ghost.transform().localPosition().x, 4.0f);
    EXPECT_EQ(ghost.transform().localPosition().z, 70.0f);
}

TEST_F(Props, ScalePulsesAboveItsStartSize) {
    GameObject& orb = Prop();
    orb.transform().SetLocalScale(Vec3(2));
    ScaleController& pulse = orb.AddComponent<ScaleController>();
    pulse.Speed = 10;
    pulse.Range = 0.5f;
    const float phases[] = {0, 1, 2, 3, 4};  // 0.1 s frames at 10 radians a second
    for (float a : phases) {
        Frame(0.1f);
        // The absolute value keeps the size from dropping below its start: at phase 4 the sine is
        // -0.757, which gives 2.378 and not 1.622.
        const float expected = 2 + std::fabs(0.5f * std::sin(a));
        EXPECT_NEAR(orb.transform().localScale().x, expected, 1e-4f) << "phase " << a;
        EXPECT_EQ(orb.transform().localScale().x, orb.transform().localScale().z);
    }
}

TEST_F(Props, SlammerDoorsMirrorEachOtherBetweenTwentyFiveAndSeventyFive) {
    GameObject& frame = Prop();
    GameObject& left = frame.AddChild("Left");
    GameObject& right = frame.AddChild("Right");
    SlammerController& slam = frame.AddComponent<SlammerController>();
    slam.Doors = {Ref<GameObject>(&left), Ref<GameObject>(&right)};
    Frame(0.1f);
    EXPECT_EQ(left.transform().localPosition(), Vec3(-50, 0, 50));
    EXPECT_EQ(right.transform().localPosition(), Vec3(50, 0, 50));
    // The doors also swing at 5 radians a second, so the left one is now at 25 * 0.479 - 50, about
    // -38.
    Frame(0.1f);  // phase 0.5
    EXPECT_NEAR(left.transform().localPosition().x, 25 * std::sin(0.5f) - 50, 1e-4f);
    // Sixty frames of 0.05 s add 15 radians, more than two full swings, so the bounds are checked
    // near both ends of the travel.
    for (int i = 0; i < 60; ++i) {
        Frame(0.05f);
        const float x = left.transform().localPosition().x;
        EXPECT_FLOAT_EQ(right.transform().localPosition().x, -x);
        EXPECT_GE(-x, 25.0f - 1e-4f);
        EXPECT_LE(-x, 75.0f + 1e-4f);
    }
}

struct SpinCase {
    int fps;
    int frames;
    float degrees;  // turned about world y
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.frames << " frames at " << c.fps; }

class SpinPerFrame : public Props, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinPerFrame, TurnsItsSpeedEveryFrame) {
    GameObject& prop = Prop();
    prop.AddComponent<SpinController>();  // 1 degree a frame about "y"
    Frames(GetParam().frames, 1.0f / static_cast<float>(GetParam().fps));
    EXPECT_NEAR(prop.transform().eulerAngles().y, GetParam().degrees, 1e-2f);
}

// The last two cases run 30 frames at different rates and must turn equally far. A speed per
// second would give half the turn at 60 frames a second.
INSTANTIATE_TEST_SUITE_P(Rates, SpinPerFrame,
                         ::testing::Values(SpinCase{60, 60, 60}, SpinCase{30, 30, 30},
                                           SpinCase{60, 30, 30}));

// About x the angles read back from a rotation stop at a quarter turn; the prop must not.
TEST_F(Props, SpinAboutXPassesHalfATurn) {
    GameObject& prop = Prop();
    SpinController& spin = prop.AddComponent<SpinController>();
    spin.Axis = "x";
    // Each entry's frames add to those before it, so at one degree a frame the checks fall at 90,
    // 135, 180 and 270 degrees. The forward vector is compared because it stays unambiguous where
    // the x angle does not.
    struct Check {
        int frames;
        Vec3 forward;  // the object's +z
    } const checks[] = {{90, {0, -1, 0}},
                        {45, {0, -std::sqrt(0.5f), -std::sqrt(0.5f)}},
                        {45, {0, 0, -1}},
                        {90, {0, 1, 0}}};
    int total = 0;
    for (const Check& c : checks) {
        Frames(c.frames);
        total += c.frames;
        EXPECT_LT(glm::distance(prop.transform().forward(), c.forward), 1e-3f)
            << "after " << total << " frames";
    }
}

// The 15 paused frames count like the 10 before them: 20 + 2 * 25 = 70 degrees. A spin that
// stopped with the clock would end at 40.
TEST_F(Props, SpinKeepsTheOtherAnglesAndGoesOnWhilePaused) {
    GameObject& prop = Prop();
    prop.transform().SetEulerAngles(Vec3(10, 20, 30));
    SpinController& spin = prop.AddComponent<SpinController>();
    spin.Speed = 2;
    Frames(10);
    Pause(true);
    Frames(15);
    const Vec3 e = prop.transform().eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-2f);
    EXPECT_NEAR(e.y, 70, 1e-2f);
    EXPECT_NEAR(e.z, 30, 1e-2f);
}

// Axis names are case sensitive here too, so "Y" turns nothing and the starting 20 degrees remain.
TEST_F(Props, SpinWithAnUnknownAxisStandsStill) {
    GameObject& prop = Prop();
    prop.transform().SetEulerAngles(Vec3(0, 20, 0));
    prop.AddComponent<SpinController>().Axis = "Y";
    Frames(30);
    EXPECT_NEAR(prop.transform().eulerAngles().y, 20, 1e-3f);
}

// One second holds 50 physics steps at either frame rate, and 4 degrees a step make 200. Turning
// per frame would give 120 at 30 frames a second and 240 at 60.
TEST_F(Props, RingTurnsPerPhysicsStepAndStopsWhilePaused) {
    for (int fps : {30, 60}) {
        GameObject& prop = Prop();
        prop.AddComponent<RingController>().Speed = Vec3(0, 4, 0);
        Frames(fps, 1.0f / static_cast<float>(fps));  // 50 steps
        EXPECT_NEAR(prop.transform().localEulerAngles().y, 200, 1e-2f) << fps << " fps";
        Pause(true);
        Frames(20);
        EXPECT_NEAR(prop.transform().localEulerAngles().y, 200, 1e-2f) << "paused";
        // The time scale outlives the prop, so it has to be restored before the next rate runs.
        Pause(false);
        // The body hangs under a parent of its own; destroying that removes both before the next
        // round builds another.
        scene().DestroyImmediate(*prop.transform().parent());
    }
}

TEST_F(Props, FaceCameraPointsItsForwardAtTheCameraUpsideDown) {
    Transform& camera = Camera::Main(scene())->transform();
    camera.SetPosition(Vec3(100, 50, -200));
    GameObject& eye = Prop();
    eye.transform().SetPosition(Vec3(130, 10, 0));
    eye.AddComponent<FaceCameraController>();
    Frame();
    const Vec3 to_camera = glm::normalize(Vec3(100, 50, -200) - Vec3(130, 10, 0));
    EXPECT_LT(glm::distance(eye.transform().forward(), to_camera), 1e-4f);
    EXPECT_LT(eye.transform().up().y, 0.0f) << "the world's down is its up hint";
    // A level right axis means the eye is turned over without any sideways tilt.
    EXPECT_NEAR(glm::dot(eye.transform().right(), Vec3(0, 1, 0)), 0.0f, 1e-4f);

    // With the camera directly overhead the view direction is parallel to the up hint, so no right
    // axis follows from the two. The controller must then leave the last rotation exactly as it
    // was.
    const Quat before = eye.transform().rotation();
    camera.SetPosition(Vec3(130, 300, 0));  // straight above: no way to tell up
    Frame();
    EXPECT_EQ(eye.transform().rotation(), before);
}

TEST_F(Props, IceFallsAndStartsAgainFromTheTopWithTwoDraws) {
    GameObject& body = Prop();
    GameObject& low = body.AddChild("Low");
    GameObject& high = body.AddChild("High");
    GameObject& other = body.AddChild("Other");
    // After falling 2 units, Low is at -51 and Other at -51.5, both past the bottom, while High at
    // -42 is still on its way.
    low.transform().SetLocalPosition(Vec3(10, -49, 20));
    high.transform().SetLocalPosition(Vec3(-5, -40, 7));
    other.transform().SetLocalPosition(Vec3(0, -49.5f, 0));
    body.AddComponent<IceController>().Particles = {Ref<GameObject>(&low), Ref<GameObject>(&high),
                                                    Ref<GameObject>(&other)};
    Random::Global().Seed(5);
    // The expected draws are x then z for Low, then x then z for Other. High draws nothing; if it
    // did, Other would get a later pair. Declarators in one declaration are evaluated left to
    // right, so the order here is fixed.
    const int a1 = Random::Global().Range(-50, 50), b1 = Random::Global().Range(-50, 50);
    const int a2 = Random::Global().Range(-50, 50), b2 = Random::Global().Range(-50, 50);
    Random::Global().Seed(5);
    Frame(0.02f);  // 2 units down at 100 a second
    EXPECT_EQ(low.transform().localPosition(),
              Vec3(static_cast<float>(a1), 100, static_cast<float>(b1)));
    EXPECT_NEAR(high.transform().localPosition().y, -42, 1e-4f);
    EXPECT_EQ(high.transform().localPosition().x, -5.0f);
    EXPECT_EQ(other.transform().localPosition(),
              Vec3(static_cast<float>(a2), 100, static_cast<float>(b2)))
        << "in array order";
}

// The opening grows linearly as the runner nears: 30 * (1 - distance / 400), so 100 away gives
// 22.5. From 400 outwards it stays at 0 instead of turning negative.
struct OpenCase {
    float runner_distance;
    float offset;  // from the original position along local x, after one frame
};
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << "runner " << c.runner_distance << " away";
}

class OpenAtDistance : public Props, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenAtDistance, SlidesOpenAsTheRunnerComes) {
    GameObject& door = Prop();
    door.transform().SetLocalPosition(Vec3(5, -20, 60));
    door.AddComponent<OpenController>();  // 30 over the last 400
    // Frames of zero length are enough, since the opening follows distance and not time.
    Frame(0);
    // The factors 0.6 and 0.8 form a 3-4-5 triangle, so the offset is exactly m long: 200 becomes
    // (0, 120, 160).
    const float m = GetParam().runner_distance;
    // Across the door's sliding direction, so its opening does not change the distance much.
    runner().transform().SetPosition(door.transform().position() + Vec3(0, 0.6f * m, 0.8f * m));
    Frame(0);
    const Vec3 p = door.transform().localPosition();
    EXPECT_NEAR(p.x - 5, GetParam().offset, 1e-3f);
    EXPECT_EQ(p.y, -20.0f);
    EXPECT_EQ(p.z, 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, OpenAtDistance,
                         ::testing::Values(OpenCase{500, 0}, OpenCase{400, 0}, OpenCase{200, 15},
                                           OpenCase{100, 22.5f}, OpenCase{0, 30}));

TEST_F(Props, OpenDoorStaysOpenOnceTheRunnerIsFarAgain) {
    GameObject& door = Prop();
    OpenController& open = door.AddComponent<OpenController>();
    // A negative amount reverses the slide: at 200 away it is -30 * (1 - 200 / 400) = -15.
    open.Amount = -30;  // opens towards -x
    Frame(0);
    runner().transform().SetPosition(door.transform().position() + Vec3(0, 0, 200));
    Frame(0);
    EXPECT_NEAR(door.transform().localPosition().x, -15, 1e-3f);
    // At 900 the distance alone would call for a shut door, so the unchanged -15 shows that the
    // opening is kept and not worked out afresh.
    runner().transform().SetPosition(door.transform().position() + Vec3(0, 0, 900));
    Frames(3);
    EXPECT_NEAR(door.transform().localPosition().x, -15, 1e-3f);
}

}  // namespace
}  // namespace tr::test
