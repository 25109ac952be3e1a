#pragma once
// The built-in pilot (--autoplay): plays a level by feeding the keys each frame, as a
// player at a keyboard would.
//
// Each frame it looks along the track ahead of the runner, tries a fan of wall angles
// (turning there at the keys' rate, with and without a jump now), follows every path in
// steps along the track and scores it: touching an obstacle is bad, the sooner the worse;
// rings, gold and shields on the way are good; a wall costs rings, not the run, so it counts
// half; turning and straying from the bottom cost a little. It then holds the arrow key towards the
// best path's angle and presses Space when that path jumps. When a run ends it presses Return
// on the round-over screen: on to the next level after a win, the same level after a loss.
//
// Things move: each collider's velocity is taken from where it stood at the last call, and a
// path meets it where it will be by then, looked ahead at most kHorizon seconds (swinging and
// slamming parts turn back, so a longer straight guess would be worse than none). Rolling
// obstacles start far ahead of their slot, so every streamed-in object is looked at, and
// those too far from the runner to matter in time are dropped early.
#include <cstdint>
#include <vector>

#include "platform/collider.h"
#include "platform/math.h"

namespace tr {

class Engine;
class Input;
class PlayerController;
class TunnelGenerator;
class UIController;

class Autopilot {
  public:
    // Call between the input's BeginFrame and the engine's Tick.
    void Feed(Engine& engine);

    // The last decision, for tests.
    float targetAngle() const { return target_; }
    bool jumped() const { return jump_; }

  private:
    struct Thing {
        float reward;  // > 0 for a pickup; 0 for an obstacle; -0.5 for a wall (half the weight)
        bool is_box;
        WorldBox box;
        WorldSphere sphere;  // the shape, for a sphere collider
        WorldSphere bounds;
        Vec3 velocity;    // world units per second, from the last call
        int first, last;  // the samples along the track it can touch
    };
    struct Seen {
        uint64_t id;  // the collider's
        Vec3 centre;
    };
    struct Sample {
        bool valid;
        Vec3 centre;  // the track centre at the sample
        Mat3 turn;    // the runner's averaged track rotation there
        float base;   // base radius there
        Vec3 probe;   // the path being scored: the runner's centre there
    };
    void PressOn(Input& input, const UIController& ui);
    void Gather(const TunnelGenerator& track, const Vec3& runner, float distance, float dt);
    Vec3 VelocityOf(uint64_t id, const Vec3& centre, float dt) const;
    // Where a thing will be when the runner reaches sample k.
    Vec3 Shift(const Thing& thing, int k) const;
    void SampleTrack(const TunnelGenerator& track, float distance);
    void Reach();
    float Score(const PlayerController& player, float angle, bool jump_now, float speed);

    std::vector<Thing> things_;
    std::vector<Collider*> scratch_;
    std::vector<Sample> samples_;
    std::vector<Seen> seen_, seen_before_;  // sorted by id
    float speed_ = 60;                      // the speed the paths are timed at
    float target_ = 0;
    bool jump_ = false;
    bool space_held_ = false;
    int wait_ = 0;  // frames on the round-over screen
};

}  // namespace tr
