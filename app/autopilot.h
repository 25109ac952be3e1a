#pragma once
// The built-in pilot (--autoplay): plays a level by feeding the keys each frame, as a
// player at a keyboard would, and reads only what a player sees: the track ahead and the
// placed objects' shapes, where they are and how they move.
//
// Each frame it follows a few hundred plans a couple of seconds ahead, frame by frame as
// the game will step them: turn towards one wall angle, then perhaps towards a second; with
// or without a jump now, and a dash in it. The runner's contact body is followed where the
// game puts it (half way to its target each frame) and tested at the physics steps the
// frames will have. Every plan is priced in rings: each ring or nugget touched before the
// first obstacle earns its count, a shield a few; the first obstacle costs what the hit
// costs (five rings and the speed, or the run when fewer than five are held) and ends the
// plan. It then presses the arrow key of the best plan's first frame, and Space when that
// plan jumps or dashes now.
//
// When a run ends it presses Return on the round-over screen: on to the next level after a
// win, the same level again after a loss, trying a little differently each time.
#include <vector>

#include "app/autopilot_motion.h"
#include "app/autopilot_view.h"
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
    // Where the runner will be frame by frame for one choice of Space presses: everything
    // of its placement but the angle.
    struct Flight {
        bool press_now = false;
        std::vector<float> distance;         // after the frame's advance
        std::vector<Vec3> centre;            // the track centre there
        std::vector<Mat3> turn;              // the averaged track rotation there
        std::vector<float> base;             // the base radius there
        std::vector<float> height;           // from the axis
        std::vector<char> breaks;            // smash panes break at the next frame's physics steps
        std::vector<char> steps;             // physics steps in the next frame
        std::vector<float> time;             // seconds from now to those steps
        std::vector<std::vector<int>> near;  // the things the runner may touch then
    };
    // The angle frame by frame for one choice of targets.
    struct SteerPlan {
        float first_angle = 0;
        Steer first_key = Steer::None;
        std::vector<float> sin, cos;
    };
    struct Choice {
        float score;
        float angle;
        Steer key;
        bool press;
    };

    void PressOn(Input& input, const UIController& ui, int round);
    void Decide(const PlayerController& player, const TunnelGenerator& track, float top, float dt);
    // `like`, when given, is a flight whose track frames can be shared where its frame
    // k + shift is level with this one's frame k.
    void Fly(Flight& flight, const Flight* like, size_t shift, const PilotRunner& start,
             const TunnelGenerator& track, float top, float dt, int press_at, int dash_at);
    void FindNear(Flight& flight) const;
    void Plan(SteerPlan& plan, const PilotRunner& start, float dt, float a1, float leg, float a2);
    float Score(const PlayerController& player, const Flight& flight, const SteerPlan& plan) const;

    PilotView view_;
    std::vector<Flight> flights_;  // kept between frames: their buffers are reused
    Flight last_level_;            // the last frame's flight without Space
    bool has_last_level_ = false;
    std::vector<SteerPlan> plans_;
    int frames_ = 0;                   // frames a plan looks ahead
    mutable std::vector<char> taken_;  // Score's scratch: the things a plan has met
    double physics_clock_ = 0;         // the engine's physics-step accumulator, followed
    float target_ = 0;
    bool jump_ = false;
    Steer key_ = Steer::None;
    bool space_held_ = false;
    bool return_held_ = false;
    int wait_ = 0;         // frames on the round-over screen
    int last_round_ = -1;  // the level of the last run
    int attempt_ = 0;      // tries at this level in a row
    bool in_run_ = false;
    float ring_value_ = 1;  // how much a ring is worth against a hit, varied on retries
};

}  // namespace tr
