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
        int first, last;  // the samples along the track it can touch
    };
    struct Sample {
        bool valid;
        Vec3 centre;  // the track centre at the sample
        Mat3 turn;    // the runner's averaged track rotation there
        float base;   // base radius there
        Vec3 probe;   // the path being scored: the runner's centre there
    };
    void PressOn(Input& input, const UIController& ui);
    void Gather(const TunnelGenerator& track, float distance);
    void SampleTrack(const TunnelGenerator& track, float distance);
    void Reach();
    float Score(const PlayerController& player, float angle, bool jump_now, float speed);

    std::vector<Thing> things_;
    std::vector<Collider*> scratch_;
    std::vector<Sample> samples_;
    float target_ = 0;
    bool jump_ = false;
    bool space_held_ = false;
    int wait_ = 0;  // frames on the round-over screen
};

}  // namespace tr
