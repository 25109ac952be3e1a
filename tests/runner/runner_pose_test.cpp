// The runner figure's poses as the animator's state changes, on the game's own skins.
#include "runner/runner_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "content/runner_skins.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/scene.h"

namespace tr {
namespace {

// Drives real skins through an animator with five states and checks the resulting poses by
// measuring where points of the body end up. A test makes a figure, fires a trigger, plays some
// frames and then reads hand, foot, shoulder or head positions in the model's own frame. The
// helpers share one engine and one current model, so a figure has to be made before anything else
// is called. The last test compares the skins' body meshes instead of their poses.
std::shared_ptr<AnimatorController> States() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Run", 0.5f, true, ""},
                 {"Idle", 2, true, ""},
                 {"Falling", 0.77f, false, "Run"},
                 {"Hit", 0.4f, false, "Run"},
                 {"Death", 1, false, ""}};
    for (const char* s : {"Run", "Idle", "Falling", "Hit", "Death"})
        c->transitions.push_back({s, "", s});
    return c;
}

class Figure : public ::testing::Test {
  protected:
    void Make(int skin) {
        model_ = &engine_.scene().Instantiate(*BuildSkin(engine_.scene(), skin, States()));
        Play(1.0f / 60);
    }
    // Looks directly under the model first, then under Body, so limbs are found in either place.
    // The name must exist in one of them.
    GameObject& Part(const char* name) {
        GameObject* p = model_->transform().Find(name);
        if (!p) p = model_->transform().Find("Body")->transform().Find(name);
        return *p;
    }
    // A point `length` below a limb's pivot, in the model's frame: where the hand or foot is.
    Vec3 End(const char* limb, float length = 0.35f) {
        // Goes through world space and back, so the result follows the limb's rotation and the
        // body's lean but not where the model stands.
        const Vec3 world = Part(limb).transform().TransformPoint(Vec3(0, -length, 0));
        return Vec3(glm::inverse(model_->transform().localToWorld()) * Vec4(world, 1));
    }
    Vec3 Pivot(const char* limb) {
        const Vec3 world = Part(limb).transform().TransformPoint(Vec3(0));
        return Vec3(glm::inverse(model_->transform().localToWorld()) * Vec4(world, 1));
    }
    Vec3 HeadTop() {
        const Vec3 world = Part("Body").transform().TransformPoint(Vec3(0, 0.6f, 0));
        return Vec3(glm::inverse(model_->transform().localToWorld()) * Vec4(world, 1));
    }
    void Trigger(const char* name) { model_->GetComponent<Animator>()->SetTrigger(name); }
    void Play(float seconds) {
        // Plays whole frames, rounding up: 0.12 s gives 8 ticks. The small slack keeps rounding in
        // the summed time from adding a tick.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) engine_.Tick(1.0f / 60);
    }

    Engine engine_;
    GameObject* model_ = nullptr;
};

TEST_F(Figure, RunningSwingsEachLegAgainstTheOtherAndEachArmAgainstItsLeg) {
    Make(0);
    Trigger("Run");
    // Away from the runner's track the cycle runs at its slowest, one a second: a quarter in,
    // the limbs are at their widest, half a cycle later the other way round.
    RunnerPose& pose = *model_->GetComponent<RunnerPose>();
    const float start = pose.runPhase();
    for (int half = 0; half < 2; ++half) {
        // Adding 1 before the fmod keeps the elapsed part positive when the phase wraps: from 0.9
        // to 0.15 gives 0.25. The loop stops at about 0.24, then 0.74.
        while (std::fmod(pose.runPhase() - start + 1, 1.0f) < 0.25f + 0.5f * half - 0.01f)
            Play(1.0f / 60);
        // The sign flips for the second half, so the same two checks demand the mirrored stride.
        const float lead = half == 0 ? 1.0f : -1.0f;
        EXPECT_GT(lead * (End("LegL").z - End("LegR").z), 0.3f) << half;
        EXPECT_LT(lead * (End("ArmL").z - End("ArmR").z), -0.25f) << half;
        EXPECT_GT(HeadTop().z, 0.05f) << "leans into the run";
    }
    Play(0.25f);
    const float lap = std::fmod(pose.runPhase() - start + 1, 1.0f);
    // Distance around the cycle: a lap of 0.98 and one of 0.02 both count as 0.02 off.
    EXPECT_LT(std::min(lap, 1 - lap), 0.05f) << "one cycle a second";
}

TEST_F(Figure, FallingCrouchesWithArmsSpreadHitStaggersBackDeathCollapses) {
    Make(3);
    Trigger("Run");
    Play(0.5f);
    const float standing = HeadTop().y;

    Trigger("Falling");
    Play(0.3f);
    for (const char* arm : {"ArmL", "ArmR"}) {
        EXPECT_GT(std::abs(End(arm).x), std::abs(Pivot(arm).x) + 0.25f) << arm << " spread out";
        // An arm hanging straight down would end 0.35 below its pivot and fail this.
        EXPECT_GT(End(arm).y, Pivot(arm).y - 0.1f) << arm << " raised near shoulder height";
    }
    for (const char* leg : {"LegL", "LegR"}) EXPECT_GT(End(leg).z, 0.2f) << leg << " drawn up";
    EXPECT_LT(HeadTop().y, standing - 0.03f) << "crouched";

    Trigger("Hit");
    Play(0.12f);
    EXPECT_LT(HeadTop().z, -0.1f) << "staggers backwards";

    Trigger("Death");
    Play(1.0f);
    EXPECT_LT(HeadTop().y, standing * 0.6f) << "collapsed";
    EXPECT_GT(HeadTop().z, 0.3f) << "forwards";
}

TEST_F(Figure, EverySkinHasTheFivePivotsAndAnOutlineOfItsOwn) {
    std::set<std::tuple<int, int, int, size_t>> outlines;
    for (int i = 0; i < kRunnerSkins; ++i) {
        Make(i);
        for (const char* p : {"Body", "ArmL", "ArmR", "LegL", "LegR"})
            ASSERT_NE(Part(p).GetComponent<MeshFilter>(), nullptr) << i << " " << p;
        // From behind: the body's extent across and up, and how far it reaches back.
        Vec3 lo(1e9f), hi(-1e9f);
        const Mesh& body = *Part("Body").GetComponent<MeshFilter>()->mesh;
        for (const Vec3& v : body.vertices()) lo = glm::min(lo, v), hi = glm::max(hi, v);
        const auto cm = [](float f) { return static_cast<int>(std::lround(f * 100)); };
        // Equal outlines collapse in the set, so its final size matches the skin count only if all
        // differ.
        outlines.insert({cm(hi.x - lo.x), cm(hi.y - lo.y), cm(lo.z), body.vertices().size()});
        EXPECT_LT(hi.y, 1.1f) << i << ": the tallest stays within the figure's frame";
        // Make only overwrites the pointer, so each figure is removed here before the next.
        engine_.scene().Destroy(*model_);
    }
    EXPECT_EQ(outlines.size(), static_cast<size_t>(kRunnerSkins));
}

}  // namespace
}  // namespace tr
