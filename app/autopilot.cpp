#include "app/autopilot.h"

#include <algorithm>
#include <cmath>

#include "core/archon.h"
#include "core/game_manager.h"
#include "core/tags.h"
#include "core/utils.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "runner/player_controller.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr int kSamples = 40;        // steps along the track ahead
constexpr float kStep = 8.0f;       // world units per step
constexpr int kAngles = 19;         // the fan of wall angles tried
constexpr float kTurnRate = 2.0f;   // radians per second with an arrow key held
constexpr float kProbe = 6.5f;      // the runner's contact sphere (4) and a margin
constexpr float kDeadBand = 0.05f;  // the drift after releasing a key, radians
constexpr int kResultFrames = 30;   // frames spent on the round-over screen
constexpr float kHorizon = 0.6f;    // seconds a thing's motion is carried forward
constexpr float kNear = 900.0f;     // world units: farther things cannot reach a path in time

// The jump phase t seconds from now, starting at `phase` moving by `dir` per second.
float PhaseAfter(float phase, float dir, float t) {
    if (dir > 0) {
        const float up = (0.5f - phase) / 1.3f;
        if (t < up) return phase + 1.3f * t;
        return std::max(0.0f, 0.5f - 1.3f * (t - up));
    }
    if (dir < 0) return std::max(0.0f, phase - 1.3f * t);
    return 0;
}

}  // namespace

Vec3 Autopilot::VelocityOf(uint64_t id, const Vec3& centre, float dt) const {
    if (dt <= 0) return Vec3(0);
    auto it = std::lower_bound(seen_before_.begin(), seen_before_.end(), id,
                               [](const Seen& s, uint64_t v) { return s.id < v; });
    if (it == seen_before_.end() || it->id != id) return Vec3(0);  // new: taken as still
    return (centre - it->centre) / dt;
}

void Autopilot::Gather(const TunnelGenerator& track, const Vec3& runner, float distance, float dt) {
    things_.clear();
    seen_before_.swap(seen_);
    seen_.clear();
    const auto* obstacles = track.gameObject().GetComponent<ObstacleGenerator>();
    if (!obstacles) return;
    for (const TrackObj& record : obstacles->GetTrackObjects()) {
        // Everything streamed in: a rolling obstacle sets off far ahead of its slot.
        if (record.Distance < distance - 250 || record.Distance > distance + 1500) continue;
        GameObject* obj = record.Object.get();
        if (!obj || !obj->activeInHierarchy() || obj->IsPendingDestroy()) continue;
        scratch_.clear();
        obj->GetComponentsInChildren(scratch_, /*include_inactive=*/false);
        for (Collider* c : scratch_) {
            GameObject& o = c->gameObject();
            if (!c->enabled || o.IsPendingDestroy()) continue;
            // Walls cost rings rather than the run: worth dodging, at a lower price.
            float reward = o.CompareTag(tags::kWall) ? -0.5f : 0;
            if (o.CompareTag(tags::kCoin)) reward = 60;
            if (o.CompareTag(tags::kGold)) reward = 60;
            if (o.CompareTag(tags::kShield)) reward = 40;
            if (reward <= 0) {
                Obstacle1Controller* ctl = Utils::GetObstacleController(o);
                if (ctl && ctl->FlyingUp > 0) continue;  // already on its way out
            }
            Thing t{};
            t.reward = reward;
            t.is_box = c->shape() == Collider::Shape::Box;
            if (t.is_box) {
                t.box = static_cast<const BoxCollider*>(c)->World();
                t.bounds = {t.box.center, glm::length(t.box.half)};
            } else {
                t.sphere = static_cast<const SphereCollider*>(c)->World();
                t.bounds = t.sphere;
            }
            if (glm::distance(t.bounds.center, runner) > kNear + t.bounds.radius) continue;
            seen_.push_back({c->id(), t.bounds.center});
            t.velocity = VelocityOf(c->id(), t.bounds.center, dt);
            things_.push_back(t);
        }
    }
    std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) { return a.id < b.id; });
}

Vec3 Autopilot::Shift(const Thing& thing, int k) const {
    const float t = kStep * static_cast<float>(k) / speed_;
    return thing.velocity * std::min(t, kHorizon);
}

void Autopilot::SampleTrack(const TunnelGenerator& track, float distance) {
    samples_.resize(kSamples + 1);
    const float limit = (static_cast<float>(track.RingCount) - 2) * TunnelGenerator::SegmentLength;
    for (int k = 0; k <= kSamples; ++k) {
        Sample& s = samples_[static_cast<size_t>(k)];
        const float d = distance + kStep * static_cast<float>(k);
        const std::optional<Vec3> p = track.GetTrackSegmentPositionAtDistance(d);
        s.valid = p.has_value() && d < limit;
        if (!s.valid) continue;
        s.centre = *p;
        s.turn = EulerMatrix(
            (track.GetTrackSegmentRotationAtDistance(d) +
             track.GetTrackSegmentRotationAtDistance(d + TunnelGenerator::SegmentLength)) *
            0.5f);
        s.base = track.GetTrackSegmentRadiusAtDistance(d + TunnelGenerator::SegmentLength) -
                 PlayerController::kRunnerInset;
    }
}

void Autopilot::Reach() {
    // Along the track each thing is near a few samples only.
    for (Thing& t : things_) {
        t.first = kSamples + 1;
        t.last = 0;
        for (int k = 1; k <= kSamples; ++k) {
            const Sample& s = samples_[static_cast<size_t>(k)];
            if (!s.valid) break;
            const float along =
                glm::dot(t.bounds.center + Shift(t, k) - s.centre, s.turn * Vec3(0, 0, 1));
            if (std::fabs(along) > t.bounds.radius + kProbe + kStep) continue;
            t.first = std::min(t.first, k);
            t.last = k;
        }
    }
}

float Autopilot::Score(const PlayerController& player, float angle, bool jump_now, float speed) {
    const float rot = player.GetRotation();
    float phase = player.GetJumpTime(), dir = player.GetJumpDirection();
    if (jump_now) {
        phase = 0;
        dir = 1.3f;
    }
    float cost =
        30.0f * std::fabs(angle - rot) + 10.0f * std::fabs(angle) + (jump_now ? 15.0f : 0.0f);
    int valid = 0;
    for (int k = 1; k <= kSamples; ++k) {
        Sample& s = samples_[static_cast<size_t>(k)];
        if (!s.valid) break;
        valid = k;
        const float t = kStep * static_cast<float>(k) / speed;
        const float a = rot + Clamp(angle - rot, -kTurnRate * t, kTurnRate * t);
        const float h = s.base - 1.2f * s.base * std::sin(kPi * PhaseAfter(phase, dir, t));
        s.probe = s.centre + s.turn * Vec3(h * std::sin(a), -h * std::cos(a), 0);
    }
    auto first_touch = [&](const Thing& thing) {
        for (int k = thing.first; k <= std::min(thing.last, valid); ++k) {
            const Vec3 shift = Shift(thing, k);
            // The probe moves instead of the thing: the same overlap.
            const WorldSphere probe{samples_[static_cast<size_t>(k)].probe - shift, kProbe};
            if (!SpheresOverlap(probe, thing.bounds)) continue;
            if (thing.is_box ? SphereBoxOverlap(probe, thing.box)
                             : SpheresOverlap(probe, thing.sphere))
                return k;
        }
        return kSamples + 1;
    };
    // The first obstacle on the path ends it: the sooner, the worse (a wall counts half).
    int hit = kSamples + 1;
    float weight = 0;
    for (const Thing& thing : things_) {
        if (thing.reward > 0) continue;
        const int k = first_touch(thing);
        if (k < hit) {
            hit = k;
            weight = thing.reward < 0 ? -thing.reward : 1.0f;
        }
    }
    if (hit <= kSamples) cost += weight * 1000.0f * (2.0f - static_cast<float>(hit) / kSamples);
    for (const Thing& thing : things_)
        if (thing.reward > 0 && first_touch(thing) < hit) cost -= thing.reward;
    return cost;
}

void Autopilot::PressOn(Input& input, const UIController& ui) {
    // On the round-over screen Return goes on: the next level after a win, the same one
    // again after a loss. A moment's look at the result first, as a player would.
    const bool round_over = ui.RoundOverTakesInput();
    wait_ = round_over ? wait_ + 1 : 0;
    input.SetKey(Key::Return, round_over && wait_ == kResultFrames);
}

void Autopilot::Feed(Engine& engine) {
    Input& input = engine.input();
    if (!Archon::Exists()) return;
    Archon& archon = Archon::Instance();
    GameManager& manager = archon.GameManager();
    PlayerController* player = manager.PlayerController.get();
    TunnelGenerator* track = manager.TunnelGenerator.get();
    const bool playing = manager.GameStarted && player && track && !player->InMenu &&
                         !player->IsWinSequence() && !archon.UIController().IsRoundOverVisible();
    if (!playing) {
        input.SetKey(Key::Left, false);
        input.SetKey(Key::Right, false);
        input.SetKey(Key::Space, false);
        space_held_ = false;
        PressOn(input, archon.UIController());
        return;
    }
    wait_ = 0;

    const float speed = std::max(player->GetSpeed(), 60.0f);
    speed_ = speed;
    Gather(*track, player->transform().position(), player->Distance, engine.time().delta);
    SampleTrack(*track, player->Distance);
    Reach();
    const bool on_ground = player->GetJumpTime() <= 0;
    const float limit = player->GetMaxRotation();
    float best = 1e30f;
    for (int i = 0; i < kAngles; ++i) {
        const float angle = -limit + 2 * limit * static_cast<float>(i) / (kAngles - 1);
        for (const bool jump_now : {false, true}) {
            if (jump_now && !on_ground) continue;
            const float score = Score(*player, angle, jump_now, speed);
            if (score < best) {
                best = score;
                target_ = angle;
                jump_ = jump_now;
            }
        }
    }

    const float diff = target_ - player->GetRotation();
    input.SetKey(Key::Left, diff < -kDeadBand);
    input.SetKey(Key::Right, diff > kDeadBand);
    // A press is a key going down: release it in between.
    const bool press = jump_ && !space_held_;
    input.SetKey(Key::Space, press);
    space_held_ = press;
}

}  // namespace tr
