#pragma once
// The ghost of a kept run: a second runner on the same course, drawn see-through, that takes
// again, frame for frame, the steps the runner took in that run (runner_motion.h: the input as
// the runner read it, and the hits that stopped it) through the runner's own motion rules.
//
// It only moves and shows: it has no collider, so it neither hits nor collects; it plays no
// sound, counts no rings, raises no run events and draws from no random generator. It reads
// the track only for where to stand, and the live runner only for the game time each of its
// steps took, so a ghost falls behind while the game is paused and the live run's results are
// the same with a ghost or without one. It goes once its run has been taken to its end, when
// the live run ends, or when the game goes back to the menu.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "runner/runner_motion.h"

namespace tr {

class Animator;
class GameObject;
class TunnelGenerator;

// A kept run as a ghost takes it: the motion at the level start, then one step a frame.
struct GhostRun {
    RunnerMotion start;
    std::vector<RunnerStep> steps;
};

class GhostRunner : public ComponentOf<GhostRunner> {
  public:
    // Set by the scene: the see-through figure, a child of the ghost's object.
    Ref<GameObject> Model;

    // Starts the ghost on the level just started (the ghost's object shows).
    void Begin(GhostRun run);
    // Hides it until the next Begin.
    void End();
    bool Running() const { return running_; }
    const RunnerMotion& Motion() const { return motion_; }
    // Steps taken since Begin.
    size_t StepsTaken() const { return next_; }
    bool Finishing() const { return finishing_; }

    void Update() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    void Step(const TunnelGenerator& track, const RunnerStep& step, float top_speed);
    void Place(const TunnelGenerator& track, float h);

    GhostRun run_;
    RunnerMotion motion_;
    size_t next_ = 0;
    bool running_ = false;
    bool finishing_ = false;  // in the win sequence's glide
    float iterations_ = 1;    // placement smoothing, as the runner's
    double live_time_ = 0, ghost_time_ = 0;
    uint64_t live_serial_ = 0;  // the live runner's step last counted
};

}  // namespace tr
