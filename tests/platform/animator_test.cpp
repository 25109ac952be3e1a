/*
 * Steps an Animator through a small table of looping and one-shot states and reads back where it
 * stands. Triggers pick the next state, while engine ticks move its time on and end a one-shot
 * state. Both tests take their table from one builder, and the second puts it on a template to see
 * what a copy shares and what it starts afresh.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace tr {
namespace {

std::shared_ptr<AnimatorController> RunnerStates() {
    auto c = std::make_shared<AnimatorController>();
    // A row gives the state's name, its length in seconds, whether it loops and the state that
    // follows: Hit lasts 0.3 s and then hands over to Run.
    c->states = {{"Idle", 1.0f, true, ""},
                 {"Run", 0.5f, true, ""},
                 {"Hit", 0.3f, false, "Run"},
                 {"Death", 1.0f, false, ""}};
    c->transitions = {
        {"Run", "", "Run"}, {"Idle", "", "Idle"}, {"Hit", "Run", "Hit"}, {"Death", "", "Death"}};
    return c;
}

TEST(Animator, TriggersMoveBetweenStatesAndUnknownOnesAreIgnored) {
    Engine engine;
    GameObject& model = engine.scene().CreateObject("Model");
    Animator& anim = model.AddComponent<Animator>();
    anim.controller = RunnerStates();
    anim.Rebind();
    EXPECT_EQ(anim.currentState(), "Idle");

    EXPECT_FALSE(anim.SetTrigger("Falling")) << "no state knows it";
    EXPECT_FALSE(anim.SetTrigger("Hit")) << "only Run knows Hit";
    EXPECT_EQ(anim.currentState(), "Idle");

    EXPECT_TRUE(anim.SetTrigger("Run"));
    // This tick of 0.2 s moves the state on by just 0.1 s, so the longer waits below are split
    // into ticks of 0.1 s.
    engine.Tick(0.2f);
    EXPECT_TRUE(anim.SetTrigger("Run"));
    EXPECT_NEAR(anim.stateTime(), 0.1f, 1e-6) << "a looping state entered again keeps its cycle";

    EXPECT_TRUE(anim.SetTrigger("Hit"));
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(anim.currentState(), "Hit");
    engine.Tick(0.1f);
    EXPECT_EQ(anim.currentState(), "Run") << "a one-shot state moves on when it ends";

    anim.SetTrigger("Death");
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(anim.currentState(), "Death");
}

TEST(Animator, CopiesShareTheTableAndStartInTheDefaultState) {
    Engine engine;
    GameObject& tmpl = engine.scene().CreateTemplate("Skin");
    tmpl.AddComponent<Animator>().controller = RunnerStates();
    GameObject& copy = engine.scene().Instantiate(tmpl);
    Animator* anim = copy.GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(anim->controller, tmpl.GetComponent<Animator>()->controller);
    // An animator without a controller refuses the trigger and has no state name.
    Animator& bare = engine.scene().CreateObject("Bare").AddComponent<Animator>();
    EXPECT_FALSE(bare.SetTrigger("Run"));
    EXPECT_EQ(bare.currentState(), "");
}

}  // namespace
}  // namespace tr
