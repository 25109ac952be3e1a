#pragma once
// The pilot's figures: the game's own where they mirror its rules, else tuned on the
// level table (make pilot-report).
namespace tr::pilot {

inline constexpr float kPhysicsStep = 0.02f;  // seconds of one physics step
inline constexpr float kRunner = 4.0f;        // the runner's contact sphere
inline constexpr float kBodyLift = 0.5f;      // its centre above the feet
inline constexpr float kLookAhead = 2.4f;     // seconds a plan follows
inline constexpr int kAngles = 19;            // the fan of first wall angles
inline constexpr int kSecondAngles = 9;       // the fan of second ones
inline constexpr float kLeg = 0.35f;          // seconds before a plan's second turn
inline constexpr float kClearance = 2.5f;     // kept between the runner and an obstacle
inline constexpr float kSlack = 4.0f;         // a thing's distance along a bend is rough
inline constexpr float kHitRings = 6.0f;      // a hit: its five rings and the lost speed
inline constexpr float kLostRun = 400.0f;     // a hit with fewer than five rings held
inline constexpr float kFarDiscount = 0.8f;   // what the far end of a plan is worth less
inline constexpr int kResultFrames = 30;      // frames spent on the round-over screen

}  // namespace tr::pilot
