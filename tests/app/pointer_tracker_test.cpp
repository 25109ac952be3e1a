// Pointers into touches: the movement a front end gives as positions only is the distance
// from the last position, summed over the frame; ids are reused once a touch has ended.
#include "app/pointer_tracker.h"

#include <gtest/gtest.h>

namespace tr {
namespace {

std::vector<Touch> Emit(PointerTracker& tracker) {
    Input input;
    input.BeginFrame();
    tracker.Emit(input);
    std::vector<Touch> out;
    for (int i = 0; i < input.touchCount(); ++i) out.push_back(input.GetTouch(i));
    return out;
}

TEST(PointerTracker, MovesByPositionAddUpToTheFramesMovement) {
    PointerTracker tracker;
    tracker.Press(7, Vec2(100, 200));
    ASSERT_EQ(Emit(tracker).size(), 1u);
    tracker.MoveTo(7, Vec2(130, 190));  // +30, -10
    tracker.MoveTo(7, Vec2(150, 250));  // +20, +60
    auto touches = Emit(tracker);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].deltaPosition, Vec2(50, 50));
    EXPECT_EQ(touches[0].position, Vec2(150, 250));
    touches = Emit(tracker);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[0].deltaPosition, Vec2(0, 0));
}

TEST(PointerTracker, AMoveOfAPointerNotDownIsIgnoredAndAnEndedIdIsFreeAgain) {
    PointerTracker tracker;
    tracker.MoveTo(3, Vec2(10, 10));
    EXPECT_TRUE(Emit(tracker).empty());
    tracker.Press(3, Vec2(0, 0));
    tracker.Press(4, Vec2(5, 5));
    auto touches = Emit(tracker);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[1].fingerId, 1);
    tracker.Lift(3, Vec2(0, 40));
    touches = Emit(tracker);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].deltaPosition, Vec2(0, 40));
    tracker.Press(9, Vec2(1, 1));  // the ended touch's id 0 is the lowest free one
    touches = Emit(tracker);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].fingerId, 0);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
}

}  // namespace
}  // namespace tr
