#pragma once
// The built-in pilot (--autoplay): plays a level by feeding the keys each frame, as a
// player at a keyboard would, and reads only what a player sees: the track ahead and the
// placed objects' shapes, where they are and how they move.
//
// Each frame it follows a few hundred plans along the track ahead in steps: turn towards
// one wall angle, then perhaps towards a second; with or without a jump now, and a dash in
// it. Every plan is priced in rings: each ring or nugget touched before the first obstacle
// earns its count, a shield a few; the first obstacle costs what the hit costs (five rings
// and the speed, or the run when fewer than five are held) and ends the plan. Walls cannot
// be dodged and are left out. Objects that move are met where they will be, from their
// motion since the last frame (carried forward at most 0.6 s). It then holds the arrow key towards the best plan's first
// angle and presses Space when that plan jumps or dashes now.
//
// When a run ends it presses Return on the round-over screen: on to the next level after a
// win, the same level again after a loss, trying a little differently each time.
#include <cstdint>
#include <unordered_map>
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

    static constexpr int kSamples = 40;  // steps along the track ahead

  private:
    struct Thing {
        float reward;  // rings for a pickup; 0 for an obstacle
        bool smash;    // broken by a runner in the air after its dash
        bool is_box;
        WorldBox box;
        WorldSphere sphere;  // the shape, for a sphere collider
        WorldSphere bounds;
        Vec3 velocity;  // world units per second, from the last frame
    };
    struct Sample {
        bool valid;
        Vec3 centre;  // the track centre at the sample
        Mat3 turn;    // the runner's averaged track rotation there
        float base;   // base radius there
        std::vector<int> near;  // the things a runner there may touch
    };
    // How the runner rises and falls along the samples for one choice of Space presses.
    struct Flight {
        bool press_now;  // jump or dash in this frame
        float time[kSamples + 1];
        float height[kSamples + 1];
        bool breaks[kSamples + 1];  // after this jump's dash and still in the air
    };
    void PressOn(Input& input, const UIController& ui, int round);
    void Gather(const TunnelGenerator& track, const Vec3& runner, float distance, float dt);
    void SampleTrack(const TunnelGenerator& track, float distance);
    void Reach();
    Flight Fly(const PlayerController& player, float top_speed, float frame, bool jump_now,
               float dash_at) const;
    float Score(const PlayerController& player, const Flight& flight, float a1, float leg,
                float a2) const;

    std::vector<Thing> things_;
    std::vector<Collider*> scratch_;
    std::vector<Sample> samples_;
    // Where each collider (by id) stood at the last frame and at this one.
    std::unordered_map<uint64_t, Vec3> last_centre_;
    std::unordered_map<uint64_t, Vec3> seen_;
    mutable std::vector<char> taken_;  // Score's scratch: the things a plan has met
    float target_ = 0;
    bool jump_ = false;
    bool space_held_ = false;
    bool return_held_ = false;
    int wait_ = 0;          // frames on the round-over screen
    int last_round_ = -1;   // the level of the last run
    int attempt_ = 0;       // tries at this level in a row
    bool in_run_ = false;
    float ring_value_ = 1;  // how much a ring is worth against a hit, varied on retries
};

}  // namespace tr
