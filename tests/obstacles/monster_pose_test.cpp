// The monsters' poses as their animators' states change, on the game's own monster models:
// a jump crouches, leaps with the arms up and lands; an attack winds up and lunges at the
// runner (towards -z); idle breathes. Squash and stretch keep the body's volume, and the
// model object that the monster controllers place is never moved by a pose.
#include "obstacles/monster_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/obstacle_kit.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace tr {
namespace {

enum Kind { kBrute = 0, kWorm = 1, kImp = 2 };

class MonsterPoses : public ::testing::Test {
  protected:
    void Make(int kind) {
        // Built as the patterns are, in a template, and copied into the scene.
        GameObject& root = engine_.scene().CreateTemplate("Obstacle");
        MonsterModel(root, kit_, kind, Vec3(3, -5, 60));
        model_ = engine_.scene().Instantiate(root).transform().Find("Monster");
        Play(1.0f / 60);
        rest_top_ = Top();
        if (Has("Head")) rest_jaw_ = JawFront();
    }
    bool Has(const char* name) { return Find(name) != nullptr; }
    GameObject* Find(const char* name) {
        GameObject* body = model_->transform().Find("Body");
        if (!body) return nullptr;
        if (std::string(name) == "Body") return body;
        if (GameObject* p = body->transform().Find(name)) return p;
        GameObject* head = body->transform().Find("Head");
        return head ? head->transform().Find(name) : nullptr;
    }
    // A point given in a pivot's own frame, in the model's frame.
    Vec3 InModel(const char* pivot, const Vec3& local) {
        const Vec3 world = Find(pivot)->transform().TransformPoint(local);
        return Vec3(glm::inverse(model_->transform().localToWorld()) * Vec4(world, 1));
    }
    Vec3 Top() { return InModel("Body", {0, 12, 0}); }
    Vec3 Hand(const char* arm) { return InModel(arm, {0, -4, 0}); }
    Vec3 Shoulder(const char* arm) { return InModel(arm, Vec3(0)); }
    // The jaw's front in the head's frame: lower means open, wherever the head is.
    Vec3 JawFront() {
        const Vec3 world = Find("Jaw")->transform().TransformPoint({0, 0, -4});
        return Vec3(glm::inverse(Find("Head")->transform().localToWorld()) * Vec4(world, 1));
    }
    Vec3 BodyScale() { return Find("Body")->transform().localScale(); }
    float BodyLift() { return Find("Body")->transform().localPosition().y; }

    void Trigger(const char* name) { model_->GetComponent<Animator>()->SetTrigger(name); }
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) engine_.Tick(1.0f / 60);
    }

    Engine engine_;
    ObstacleKit kit_;
    GameObject* model_ = nullptr;
    Vec3 rest_top_{0}, rest_jaw_{0};
};

class EachMonster : public MonsterPoses, public ::testing::WithParamInterface<int> {};

TEST_P(EachMonster, JumpCrouchesThenLeapsStretchedThenLandsAndSettles) {
    Make(GetParam());
    Trigger("Jump");
    Play(0.08f);
    Vec3 s = BodyScale();
    EXPECT_LT(s.y, 0.9f) << "crouched";
    EXPECT_GT(s.x, 1.02f);
    EXPECT_NEAR(s.x * s.y * s.z, 1.0f, 0.02f) << "the volume is kept";
    EXPECT_NEAR(BodyLift(), 0.0f, 0.5f) << "still on its feet";

    Play(0.2f);  // 0.28 s: the top of the leap
    s = BodyScale();
    EXPECT_GT(s.y, 1.1f) << "stretched";
    EXPECT_LT(s.x, 0.98f);
    EXPECT_NEAR(s.x * s.y * s.z, 1.0f, 0.02f);
    EXPECT_GT(BodyLift(), 4.0f) << "off the ground";
    for (const char* arm : {"ArmL", "ArmR"})
        if (Has(arm)) {
            EXPECT_GT(Hand(arm).y, Shoulder(arm).y) << arm << " thrown up";
        }
    if (Has("Jaw")) {
        EXPECT_LT(JawFront().y, rest_jaw_.y - 0.5f) << "roaring";
    }

    Play(0.22f);  // 0.5 s: landing
    EXPECT_LT(BodyScale().y, 0.92f) << "squashed by the landing";

    Play(0.3f);  // back in Idle
    EXPECT_EQ(model_->GetComponent<Animator>()->currentState(), "Idle");
    EXPECT_NEAR(BodyScale().y, 1.0f, 0.05f);
    EXPECT_NEAR(BodyLift(), 0.0f, 0.01f);
}

TEST_P(EachMonster, AttackWindsUpThenLungesAtTheRunner) {
    Make(GetParam());
    Trigger("Attack");
    Play(0.1f);
    EXPECT_GT(Top().z, rest_top_.z + 0.5f) << "leans back to wind up";

    Play(0.15f);  // 0.25 s: the lunge
    EXPECT_LT(Top().z, rest_top_.z - 2.0f) << "leans at the runner, who comes from -z";
    for (const char* arm : {"ArmL", "ArmR"})
        if (Has(arm)) {
            EXPECT_LT(Hand(arm).z, Shoulder(arm).z - 2.5f) << arm << " thrust forward";
        }
    if (Has("Jaw")) {
        EXPECT_LT(JawFront().y, rest_jaw_.y - 1.0f) << "jaw wide open";
    }

    Play(0.5f);
    EXPECT_EQ(model_->GetComponent<Animator>()->currentState(), "Idle");
    EXPECT_NEAR(Top().z, rest_top_.z, 1.0f) << "recovered";
}

TEST_P(EachMonster, IdleBreathesAndNoPoseMovesTheModelItself) {
    Make(GetParam());
    const Vec3 placed = model_->transform().localPosition();
    const Vec3 scale = model_->transform().localScale();
    float low = 2, high = 0;
    for (int i = 0; i < 72; ++i) {  // one 1.2 s cycle
        Play(1.0f / 60);
        low = std::min(low, BodyScale().y);
        high = std::max(high, BodyScale().y);
    }
    EXPECT_LT(low, 0.99f);
    EXPECT_GT(high, 1.01f);
    EXPECT_GT(low, 0.94f) << "a breath, not a jump";
    EXPECT_LT(high, 1.06f);
    for (const char* t : {"Jump", "Attack"}) {
        Trigger(t);
        Play(0.3f);
        EXPECT_EQ(model_->transform().localPosition(), placed) << t;
        EXPECT_EQ(model_->transform().localScale(), scale) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachMonster, ::testing::Values(kBrute, kWorm, kImp));

TEST_F(MonsterPoses, EachKindHasEyesOnABodyAndLimbsOrAJawToMove) {
    for (int kind : {kBrute, kWorm, kImp}) {
        Make(kind);
        EXPECT_NE(model_->GetComponent<MonsterPose>(), nullptr) << kind;
        ASSERT_TRUE(Has("Body")) << kind;
        const bool arms = Has("ArmL") && Has("ArmR");
        const bool jaw = Has("Head") && Has("Jaw");
        EXPECT_TRUE(arms || jaw) << kind << " has nothing to move but its body";
    }
}

}  // namespace
}  // namespace tr
