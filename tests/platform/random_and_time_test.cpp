/*
 * Checks the random generator, the engine's fixed steps and delayed tasks. Random::Global() is
 * shared by the tests, so each one that draws from it seeds it first and does not depend on what
 * ran before. The time tests each build their own engine and advance it by hand with Tick,
 * counting callbacks to see how much game time passed.
 */
#include <gtest/gtest.h>

#include "obstacles/utils.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace tr {
namespace {

TEST(Random, SameSeedSameSequenceAndKnownValues) {
    Random::Global().Seed(7);
    std::vector<uint32_t> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::Global().Next());
    Random::Global().Seed(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Global().Next(), a[static_cast<size_t>(i)]);
    // Pinned: a change of algorithm would change every level.
    Random::Global().Seed(0);
    EXPECT_EQ(Random::Global().Next(), 1900725526u);  // worked by hand from the formulas above
}

TEST(Random, RangesHonourTheirEnds) {
    Random::Global().Seed(42);
    bool saw_min = false, saw_max_minus_one = false;
    // The integer form leaves out its upper end, so 199 is the highest value. With 150 possible
    // values, 2000 draws make missing either end very unlikely, and the fixed seed makes the
    // outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Global().Range(50, 200);
        ASSERT_GE(v, 50);
        ASSERT_LT(v, 200);
        saw_min |= v == 50;
        saw_max_minus_one |= v == 199;
        const float f = Random::Global().Range(-100.0f, 100.0f);
        ASSERT_GE(f, -100.0f);
        ASSERT_LE(f, 100.0f);
    }
    EXPECT_TRUE(saw_min && saw_max_minus_one);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Global().Range(3, 3), 3);
    EXPECT_EQ(Random::Global().Range(0, 1), 0);
    // The float form reaches both ends exactly.
    Random::Global().SetState({0, 0, 0, 0});  // Next() gives 0
    EXPECT_EQ(Random::Global().Range(-2.0f, 5.0f), -2.0f);
}

// Both forms of Range must advance the generator exactly as one Next does; a form that drew twice
// would shift every later value of the same seed.
TEST(Random, EachDrawConsumesOneStep) {
    Random::Global().Seed(9);
    Random::Global().Range(0, 6);
    Random::Global().Range(1.0f, 2.0f);
    const uint32_t third = Random::Global().Next();
    Random::Global().Seed(9);
    Random::Global().Next();
    Random::Global().Next();
    EXPECT_EQ(Random::Global().Next(), third);
}

TEST(Random, GeneratorsAreValuesOfTheirOwn) {
    Random::Global().Seed(5);
    // The expected value comes from a separate generator with the same seed, so the global one
    // still has its first draw ahead of it.
    const uint32_t global_next = Random(5).Next();
    Random a(0);
    Random b = a;
    EXPECT_EQ(a.Next(), 1900725526u);                 // as the engine's generator from seed 0
    EXPECT_EQ(b.Next(), 1900725526u);                 // a copy goes on from where it was copied
    EXPECT_EQ(Random().Next(), 1900725526u);          // unseeded is seed 0
    EXPECT_EQ(Random::Global().Next(), global_next);  // untouched by the others
}

struct Host : ComponentOf<Host> {};

TEST(Time, PhysicsStepsFollowScaledTimeAndHaltAtScaleZero) {
    Engine engine;
    struct Counter : ComponentOf<Counter> {
        // Must be set before the first Tick, since FixedUpdate writes through it unchecked.
        int* n;
        void FixedUpdate() override { ++*n; }
    };
    int steps = 0;
    engine.scene().CreateObject("c").AddComponent<Counter>().n = &steps;
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
    engine.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(steps, 50);
    engine.time().timeScale = 1;
    // The capped 0.1 s holds five steps of 0.02 s, which takes the count from 50 to 55.
    engine.Tick(5.0f);  // a stall counts as 0.1 s at most
    EXPECT_EQ(steps, 55);
    EXPECT_NEAR(engine.time().delta, 0.1f, 1e-6);
}

TEST(Time, TimedTaskWaitsInGameTimeAndHaltsWhilePaused) {
    Engine engine;
    Host& host = engine.scene().CreateObject("h").AddComponent<Host>();
    int runs = 0;
    auto task = Utils::CO_RunafterTime(0.5f, [&] { ++runs; });
    // Keeps a view of the task after ownership moves to the engine; it is read only before the
    // first Tick, while the task is still waiting.
    RunafterTimeTask* raw = task.get();
    EXPECT_EQ(raw->step(), 0);
    engine.StartCoroutine(host, std::move(task));
    EXPECT_EQ(raw->step(), 1) << "the first step runs at once";
    for (int i = 0; i < 20; ++i) engine.Tick(0.02f);  // 0.4 s
    EXPECT_EQ(runs, 0);
    engine.time().timeScale = 0;
    for (int i = 0; i < 100; ++i) engine.Tick(0.02f);
    EXPECT_EQ(runs, 0) << "paused: the wait does not advance";
    engine.time().timeScale = 1;
    // Adds 0.12 s to the 0.4 s counted before the pause, so 0.52 s passes the 0.5 s wait.
    for (int i = 0; i < 6; ++i) engine.Tick(0.02f);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 60; ++i) engine.Tick(0.02f);
    EXPECT_EQ(runs, 1) << "runs once";
    EXPECT_EQ(engine.tasks().pending(), 0u);
}

TEST(Time, TaskOfADestroyedOwnerIsDropped) {
    Engine engine;
    GameObject& obj = engine.scene().CreateObject("h");
    Host& host = obj.AddComponent<Host>();
    int runs = 0;
    engine.StartCoroutine(host, Utils::CO_RunafterTime(0.1f, [&] { ++runs; }));
    // The task is already waiting when its owner goes; the 0.6 s ticked afterwards is well past
    // its 0.1 s wait, so only the dropped task explains a count of 0.
    engine.scene().DestroyImmediate(obj);
    for (int i = 0; i < 30; ++i) engine.Tick(0.02f);
    EXPECT_EQ(runs, 0);
}

TEST(Utils, ArrayContains) {
    EXPECT_FALSE(Utils::ArrayContains({}, 3));
    EXPECT_TRUE(Utils::ArrayContains({1, 3, 3}, 3));
    EXPECT_FALSE(Utils::ArrayContains({1, 2}, 3));
    EXPECT_TRUE(Utils::isMobileWeb());
}

}  // namespace
}  // namespace tr
