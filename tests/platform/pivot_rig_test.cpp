/*
 * Checks an easing curve and a handle that poses a named part of a model. The handle's test sets a
 * child's position and scale, finds it by name, poses it and reads the transform back, then
 * repeats the calls on a name the model lacks.
 */
#include "platform/pivot_rig.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace tr {
namespace {

TEST(PivotRig, EaseRampIsASmoothstepBetweenItsEnds) {
    struct Case {
        // With start 0.2 and time 0.4, t = 0.3 gives x = 0.25, so 0.0625 * 2.5 = 0.15625.
        float t, start, time, want;
    };
    // x = (t - start) / time, clamped; x * x * (3 - 2x).
    for (const Case& c : {Case{-1, 0, 1, 0}, Case{0.25f, 0, 1, 0.15625f}, Case{0.5f, 0, 1, 0.5f},
                          Case{0.3f, 0.2f, 0.4f, 0.15625f}, Case{2, 0.2f, 0.4f, 1}})
        EXPECT_NEAR(EaseRamp(c.t, c.start, c.time), c.want, 1e-6f) << c.t;
}

TEST(PivotRig, PosesFromTheRestPoseAndSkipsWhatIsMissing) {
    Engine engine;
    GameObject& model = engine.scene().CreateObject("Model");
    GameObject& body = model.AddChild("Body");
    body.transform().SetLocalPosition({1, 2, 3});
    body.transform().SetLocalScale({2, 2, 2});

    const RigPivot pivot = RigPivot::Find(model.transform(), "Body");
    ASSERT_EQ(pivot.get(), &body);
    EXPECT_EQ(&pivot.TransformOr(model.transform()), &body.transform());
    pivot.Lift(0.5f);
    pivot.Lift(-0.25f);  // from the rest height, not from the last pose
    EXPECT_EQ(body.transform().localPosition(), Vec3(1, 1.75f, 3));
    pivot.Scale({1, 0.5f, 1});
    // Scales the rest scale of 2 again: y returns to 2, where building on the last pose would
    // leave 1.
    pivot.Scale({0.5f, 1, 1});
    EXPECT_EQ(body.transform().localScale(), Vec3(1, 2, 2));
    pivot.Turn({30, 0, 0});
    EXPECT_NEAR(body.transform().localEulerAngles().x, 30, 1e-4f);

    const RigPivot missing = RigPivot::Find(model.transform(), "Tail");
    EXPECT_EQ(missing.get(), nullptr);
    // With no part found, the caller's fallback transform comes back.
    EXPECT_EQ(&missing.TransformOr(model.transform()), &model.transform());
    missing.Lift(1);
    missing.Scale({3, 3, 3});
    missing.Turn({10, 0, 0});  // nothing to move, nothing breaks
}

}  // namespace
}  // namespace tr
