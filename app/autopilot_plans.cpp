// The pilot's plans: where the runner will be frame by frame, and what each plan earns.
#include <algorithm>
#include <cmath>

#include "app/autopilot.h"
#include "app/autopilot_tuning.h"
#include "platform/game_object.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {

void Autopilot::Fly(Flight& f, const Flight* like, size_t shift, const PilotRunner& start,
                    const TunnelGenerator& track, float top, float dt, int press_at, int dash_at) {
    const size_t n = static_cast<size_t>(frames_);
    f.distance.resize(n);
    f.centre.resize(n);
    f.turn.resize(n);
    f.height.resize(n);
    f.base.resize(n);
    f.breaks.resize(n);
    f.steps.resize(n);
    f.time.resize(n);
    f.press_now = press_at == 0 || dash_at == 0;
    PilotRunner r = start;
    // This frame's physics steps test where the runner stands now; frame k's placement is
    // tested by the steps of frame k + 1.
    double clock = physics_clock_ + dt;
    while (clock + 1e-9 >= pilot::kPhysicsStep) clock -= pilot::kPhysicsStep;
    const float limit = static_cast<float>(track.RingCount - 2) * TunnelGenerator::SegmentLength;
    for (size_t k = 0; k < n; ++k) {
        const int frame = static_cast<int>(k);
        if (frame == press_at || frame == dash_at) r.PressSpace();
        const float from = std::min(r.distance, limit);
        const float lift = r.Advance(dt, top);
        const float d = std::min(r.distance, limit);
        f.distance[k] = d;
        // Until a dash the runner covers the same ground in every flight, and the ground of
        // the last frame's flights but one frame on: the same track frames.
        const size_t j = k + shift;
        if (like && j < like->distance.size() && like->distance[j] == d &&
            (j == 0 || like->distance[j - 1] == from)) {
            f.base[k] = like->base[j];
            f.centre[k] = like->centre[j];
            f.turn[k] = like->turn[j];
        } else {
            f.base[k] =
                track.GetTrackSegmentRadiusAtDistance(from + TunnelGenerator::SegmentLength) -
                PlayerController::kRunnerInset;
            f.centre[k] = track.GetTrackSegmentPositionAtDistance(d).value_or(Vec3(0));
            f.turn[k] = EulerMatrix(
                (track.GetTrackSegmentRotationAtDistance(d) +
                 track.GetTrackSegmentRotationAtDistance(d + TunnelGenerator::SegmentLength)) *
                0.5f);
        }
        f.height[k] = f.base[k] - 1.2f * f.base[k] * lift;
        r.JumpStep(dt);
        f.breaks[k] = r.Breaks();
        clock += dt;
        int steps = 0;
        while (clock + 1e-9 >= pilot::kPhysicsStep) {
            clock -= pilot::kPhysicsStep;
            ++steps;
        }
        f.steps[k] = static_cast<char>(steps);
        f.time[k] = static_cast<float>(k + 1) * dt;
    }
    FindNear(f);
}

void Autopilot::FindNear(Flight& f) const {
    // Along the track each thing is near a few frames only; the distances only grow.
    f.near.resize(f.distance.size());
    for (std::vector<int>& list : f.near) list.clear();
    const std::vector<PilotThing>& things = view_.things();
    for (size_t i = 0; i < things.size(); ++i) {
        const PilotThing& t = things[i];
        const float reach = t.bounds.radius + pilot::kRunner + pilot::kClearance + pilot::kSlack +
                            glm::length(t.velocity) * PilotView::kMotionHorizon;
        auto k = std::lower_bound(f.distance.begin(), f.distance.end(), t.along - reach) -
                 f.distance.begin();
        for (size_t j = static_cast<size_t>(k); j < f.distance.size(); ++j) {
            // Destroyed in the frame that passes gone_at: the next steps do not see it.
            if (f.distance[j] > t.along + reach || f.distance[j] > t.gone_at) break;
            if (f.steps[j]) f.near[j].push_back(static_cast<int>(i));
        }
    }
}

void Autopilot::Plan(SteerPlan& plan, const PilotRunner& start, float dt, float a1, float leg,
                     float a2) {
    const size_t n = static_cast<size_t>(frames_);
    plan.sin.resize(n);
    plan.cos.resize(n);
    plan.first_angle = a1;
    PilotRunner r = start;
    for (size_t k = 0; k < n; ++k) {
        const float target = static_cast<float>(k) * dt < leg ? a1 : a2;
        const Steer key = SteerTowards(r.rotation, r.rot_speed, target, dt, r.max_rot_speed);
        if (k == 0) plan.first_key = key;
        const float before = r.rotation;
        r.Turn(key, dt);
        if (k > 0 && r.rotation == before) {  // at rest: most of a plan's frames
            plan.sin[k] = plan.sin[k - 1];
            plan.cos[k] = plan.cos[k - 1];
        } else {
            plan.sin[k] = std::sin(r.rotation);
            plan.cos[k] = std::cos(r.rotation);
        }
    }
}

float Autopilot::Score(const PlayerController& player, const Flight& f,
                       const SteerPlan& plan) const {
    const float rot = player.GetRotation(), a1 = plan.first_angle;
    float cost = 0.3f * std::fabs(a1 - rot) + 0.3f * std::fabs(a1) + 0.2f * std::fabs(a1 - target_);
    if (f.press_now) cost += 0.2f;
    const std::vector<PilotThing>& things = view_.things();
    std::vector<char>& taken = taken_;
    taken.assign(things.size(), 0);
    int rings = player.TotalRings();
    bool shield = player.GetShield() > 0;
    float gained = 0;
    Vec3 x = player.transform().position();
    // The game divides by 1 or 2: the same as multiplying by 1 or 0.5, and cheaper.
    float step = 1.0f / player.GetIterations();
    const float horizon = f.time.back();
    for (size_t k = 0; k < f.distance.size(); ++k) {
        const float h = f.height[k], s = plan.sin[k], c = plan.cos[k];
        // The runner object goes half way to its target each frame.
        const Vec3 target = f.centre[k] + f.turn[k] * Vec3(h * s, -h * c, 0);
        x += (target - x) * step;
        step = 0.5f;
        if (!f.steps[k] || f.near[k].empty()) continue;
        const Vec3 body = x + f.turn[k] * Vec3(-s, c, 0) * pilot::kBodyLift;
        const float t = f.time[k];
        // Far ahead the plan is less sure: there is time to change it.
        const float sure = 1.0f - pilot::kFarDiscount * t / horizon;
        for (const int i : f.near[k]) {
            if (taken[static_cast<size_t>(i)]) continue;
            const PilotThing& thing = things[static_cast<size_t>(i)];
            const float margin = thing.reward > 0 ? 0 : pilot::kClearance;
            // Meet a moving thing where it will be: move the probe the other way. The bounds
            // first, and here: most near things are not touched, and a turn about the
            // thing's own centre does not change how far the probe is from it.
            const float ahead = std::min(t, PilotView::kMotionHorizon);
            const float radius = pilot::kRunner + margin;
            const Vec3 gap = body - thing.velocity * ahead - thing.bounds.center;
            const float reach = radius + thing.bounds.radius;
            if (glm::dot(gap, gap) > reach * reach) continue;
            const WorldSphere p{thing.InPoseOfNow(body, ahead), radius};
            if (!(thing.is_box ? SphereBoxOverlap(p, thing.box) : SpheresOverlap(p, thing.sphere)))
                continue;
            taken[static_cast<size_t>(i)] = 1;
            if (thing.reward == PilotView::kShieldReward) {
                if (!shield) gained += thing.reward * sure;
                shield = true;
                continue;
            }
            if (thing.reward > 0) {
                gained += thing.reward * ring_value_ * sure;
                rings += static_cast<int>(thing.reward);
                continue;
            }
            if (thing.smash && f.breaks[k]) continue;
            if (shield) {
                shield = false;
                cost += PilotView::kShieldReward * sure;
                continue;
            }
            // The first hit that costs rings ends the plan: the runner stops there.
            const float hit = rings >= 5 ? pilot::kHitRings : pilot::kLostRun;
            return cost + hit * (0.5f + sure) - gained;
        }
    }
    return cost - gained;
}

}  // namespace tr
