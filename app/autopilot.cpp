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

constexpr float kStep = 8.0f;        // world units per sample
constexpr int kAngles = 19;          // the fan of first wall angles
constexpr int kSecondAngles = 9;     // the fan of second ones
constexpr float kLeg = 0.35f;        // seconds before a plan's second turn
constexpr float kTurnRate = 2.0f;    // radians per second with an arrow key held
constexpr float kRunner = 4.0f;      // the runner's contact sphere
constexpr float kClearance = 2.5f;   // kept between the runner and an obstacle
constexpr float kHitRings = 6.0f;    // a hit: its five rings and the lost speed
constexpr int kResultFrames = 30;    // frames spent on the round-over screen
constexpr float kMaxSpeedSeen = 600; // faster than anything moves: a new object, not motion
constexpr float kSimStep = 1.0f / 240.0f;
// Seconds a thing's motion is carried forward: swinging and slamming parts turn back, so a
// longer straight guess would be worse than none.
constexpr float kHorizon = 0.6f;
constexpr float kNear = 900.0f;  // world units: farther things cannot reach a plan in time
// What a ring is worth against a hit on each try at a level.
constexpr float kRingValues[] = {1.0f, 1.6f, 0.7f, 2.2f};

float Towards(float from, float to, float max_step) {
    return from + Clamp(to - from, -max_step, max_step);
}

}  // namespace

void Autopilot::Gather(const TunnelGenerator& track, const Vec3& runner, float distance,
                       float dt) {
    things_.clear();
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
            if (!c->enabled || o.IsPendingDestroy() || o.CompareTag(tags::kWall)) continue;
            float reward = 0;
            if (o.CompareTag(tags::kCoin)) reward = 1;
            if (o.CompareTag(tags::kGold)) reward = 5;
            if (o.CompareTag(tags::kShield)) reward = 4;
            if (reward <= 0) {
                Obstacle1Controller* ctl = Utils::GetObstacleController(o);
                if (ctl && ctl->FlyingUp > 0) continue;  // already on its way out
            }
            Thing t{};
            t.reward = reward;
            t.smash = o.CompareTag(tags::kSmash);
            t.is_box = c->shape() == Collider::Shape::Box;
            if (t.is_box) {
                t.box = static_cast<const BoxCollider*>(c)->World();
                t.bounds = {t.box.center, glm::length(t.box.half)};
            } else {
                t.sphere = static_cast<const SphereCollider*>(c)->World();
                t.bounds = t.sphere;
            }
            if (glm::distance(t.bounds.center, runner) > kNear + t.bounds.radius) continue;
            // By id: a collider made where a destroyed one stood is a new thing, not a move.
            seen_[c->id()] = t.bounds.center;
            if (auto it = last_centre_.find(c->id()); it != last_centre_.end() && dt > 0) {
                const Vec3 v = (t.bounds.center - it->second) / dt;
                if (glm::length(v) < kMaxSpeedSeen) t.velocity = v;
            }
            things_.push_back(t);
        }
    }
    if (dt > 0) last_centre_.swap(seen_);
}

void Autopilot::SampleTrack(const TunnelGenerator& track, float distance) {
    samples_.resize(kSamples + 1);
    const float limit = (static_cast<float>(track.RingCount) - 2) * TunnelGenerator::SegmentLength;
    for (int k = 0; k <= kSamples; ++k) {
        Sample& s = samples_[static_cast<size_t>(k)];
        s.near.clear();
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
    // Along the track each thing is near a few samples only. The time of a sample is taken
    // at the track speed: close enough to say where a moving thing will be.
    for (size_t i = 0; i < things_.size(); ++i) {
        const Thing& t = things_[i];
        for (int k = 1; k <= kSamples; ++k) {
            Sample& s = samples_[static_cast<size_t>(k)];
            if (!s.valid) break;
            const float time = std::min(kStep * static_cast<float>(k) / 130.0f, kHorizon);
            const Vec3 at = t.bounds.center + t.velocity * time;
            const float along = glm::dot(at - s.centre, s.turn * Vec3(0, 0, 1));
            if (std::fabs(along) > t.bounds.radius + kRunner + kClearance + kStep) continue;
            s.near.push_back(static_cast<int>(i));
        }
    }
}

Autopilot::Flight Autopilot::Fly(const PlayerController& player, float top_speed, float frame,
                                 bool jump_now, float dash_at) const {
    // The jump and dash rules, stepped finely: phase 0..0.5..0, frozen while dashing.
    Flight f{};
    float phase = player.GetJumpTime(), dir = player.GetJumpDirection();
    float dash = player.GetDashTime();
    bool allow = player.GetAllowDash(), dashed = !allow && phase > 0;
    float speed = player.GetSpeed();
    f.press_now = jump_now || dash_at == 0;
    auto press = [&] {
        if (phase > 0) {
            if (allow) {
                allow = false;
                dash = 0.3f;
                dashed = true;
            }
        } else {
            allow = true;
            dir = 1.3f;
            dashed = false;
        }
    };
    if (jump_now) press();
    bool dash_pressed = false;
    float t = 0, d = 0;
    // The runner is placed before the frame's jump step: its height lags a frame behind.
    const size_t lag = static_cast<size_t>(std::lround(frame / kSimStep));
    std::vector<float> phases(lag + 1, phase);
    size_t step = 0;
    for (int k = 0; k <= kSamples; ++k) {
        const float target = kStep * static_cast<float>(k);
        while (d < target) {
            if (dash_at >= 0 && !dash_pressed && t >= dash_at) {
                dash_pressed = true;
                press();
            }
            speed = std::min(speed + 50.0f * kSimStep, top_speed);
            const float v = dash > 0 ? 2 * top_speed : speed;
            d += v * kSimStep;
            t += kSimStep;
            if (dash >= 0) {
                dash -= kSimStep;
                if (dash <= 0) dir = -dir;
            } else if (dir != 0) {
                phase += kSimStep * dir;
                if (phase >= 0.5f) {
                    phase = 0.5f;
                    dir = -dir;
                } else if (phase <= 0) {
                    phase = 0;
                    dir = 0;
                    dashed = false;
                }
            }
            phases[++step % phases.size()] = phase;
        }
        const float shown = phases[(step + 1) % phases.size()];  // a frame ago
        const Sample& s = samples_[static_cast<size_t>(k)];
        f.time[k] = t;
        f.height[k] = s.valid ? s.base - 1.2f * s.base * std::sin(kPi * std::max(shown, 0.0f)) : 0;
        f.breaks[k] = dashed && phase > 0;
    }
    return f;
}

float Autopilot::Score(const PlayerController& player, const Flight& flight, float a1, float leg,
                       float a2) const {
    const float rot = player.GetRotation();
    float cost = 0.3f * std::fabs(a1 - rot) + 0.3f * std::fabs(a1) + 0.2f * std::fabs(a1 - target_);
    if (flight.press_now) cost += 0.2f;
    std::vector<char>& taken = taken_;
    taken.assign(things_.size(), 0);
    int rings = player.TotalRings();
    bool shield = player.GetShield() > 0;
    float gained = 0;
    for (int k = 1; k <= kSamples; ++k) {
        const Sample& s = samples_[static_cast<size_t>(k)];
        if (!s.valid) break;
        const float t = flight.time[k];
        const float first = Towards(rot, a1, kTurnRate * std::min(t, leg));
        const float a = t > leg ? Towards(first, a2, kTurnRate * (t - leg)) : first;
        const float h = flight.height[k];
        const Vec3 probe = s.centre + s.turn * Vec3(h * std::sin(a), -h * std::cos(a), 0);
        // Far ahead the plan is less sure: there is time to change it.
        const float sure = 1.0f - 0.8f * static_cast<float>(k) / kSamples;
        for (const int i : s.near) {
            const Thing& thing = things_[static_cast<size_t>(i)];
            if (taken[static_cast<size_t>(i)]) continue;
            const float margin = thing.reward > 0 ? 0 : kClearance;
            // Meet a moving thing where it will be: move the probe the other way.
            const WorldSphere p{probe - thing.velocity * std::min(t, kHorizon), kRunner + margin};
            if (!SpheresOverlap(p, thing.bounds)) continue;
            if (!(thing.is_box ? SphereBoxOverlap(p, thing.box) : SpheresOverlap(p, thing.sphere)))
                continue;
            taken[static_cast<size_t>(i)] = 1;
            if (thing.reward > 0) {
                if (thing.reward == 4) {
                    if (!shield) gained += 4 * sure;
                    shield = true;
                } else {
                    gained += thing.reward * ring_value_ * sure;
                    rings += static_cast<int>(thing.reward);
                }
                continue;
            }
            if (thing.smash && flight.breaks[k]) continue;
            if (shield) {
                shield = false;
                cost += 4 * sure;
                continue;
            }
            // The first hit that costs rings ends the plan: the runner stops there.
            const float hit = rings >= 5 ? kHitRings : 400.0f;
            return cost + hit * (0.5f + sure) - gained;
        }
    }
    return cost - gained;
}

void Autopilot::PressOn(Input& input, const UIController& ui, int round) {
    // On the round-over screen Return goes on: the next level after a win, the same one
    // again after a loss. A moment's look at the result first, as a player would.
    const bool round_over = ui.RoundOverTakesInput();
    wait_ = round_over ? wait_ + 1 : 0;
    const bool press = round_over && wait_ >= kResultFrames && !return_held_;
    input.SetKey(Key::Return, press);
    return_held_ = press;
    if (in_run_) {
        in_run_ = false;
        last_round_ = round;
    }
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
        PressOn(input, archon.UIController(), manager.Round);
        return;
    }
    if (!in_run_) {
        // A new run: the same level again is another try, played a little differently.
        in_run_ = true;
        attempt_ = manager.Round == last_round_ ? attempt_ + 1 : 0;
        ring_value_ = kRingValues[static_cast<size_t>(attempt_) % std::size(kRingValues)];
        last_centre_.clear();
    }
    input.SetKey(Key::Return, false);
    return_held_ = false;
    wait_ = 0;

    const float dt = engine.time().delta;
    Gather(*track, player->transform().position(), player->Distance, dt);
    SampleTrack(*track, player->Distance);
    Reach();
    const float top = TunnelGenerator::GetTrackSpeed(manager.Round);
    const bool on_ground = player->GetJumpTime() <= 0 && player->GetJumpDirection() == 0;
    const bool can_dash = !on_ground && player->GetAllowDash();
    std::vector<Flight> flights;
    const float frame = dt > 0 ? dt : 1.0f / 60.0f;
    flights.push_back(Fly(*player, top, frame, false, -1));
    if (!space_held_) {
        if (on_ground) {
            flights.push_back(Fly(*player, top, frame, true, -1));
            flights.push_back(Fly(*player, top, frame, true, 0.12f));
            flights.push_back(Fly(*player, top, frame, true, 0.25f));
        } else if (can_dash) {
            flights.push_back(Fly(*player, top, frame, false, 0));
        }
    }
    if (can_dash) flights.push_back(Fly(*player, top, frame, false, 0.15f));

    const float limit = player->GetMaxRotation();
    auto fan = [&](int i, int n) {
        return -limit + 2 * limit * static_cast<float>(i) / static_cast<float>(n - 1);
    };
    float best = 1e30f, best_angle = target_;
    bool best_press = false;
    for (const Flight& flight : flights) {
        for (int i = 0; i < kAngles; ++i) {
            const float a1 = fan(i, kAngles);
            auto consider = [&](float leg, float a2) {
                const float score = Score(*player, flight, a1, leg, a2);
                if (score < best) {
                    best = score;
                    best_angle = a1;
                    best_press = flight.press_now;
                }
            };
            consider(1e9f, a1);
            for (int j = 0; j < kSecondAngles; ++j) consider(kLeg, fan(j, kSecondAngles));
        }
    }
    target_ = best_angle;
    jump_ = best_press;

    // Let go early enough that the turn's drift after the key ends near the target.
    const float dead_band = std::max(0.03f, 1.2f * kTurnRate * frame);
    const float diff = target_ - player->GetRotation();
    input.SetKey(Key::Left, diff < -dead_band);
    input.SetKey(Key::Right, diff > dead_band);
    // A press is a key going down: release it in between.
    const bool press = jump_ && !space_held_;
    input.SetKey(Key::Space, press);
    space_held_ = press;
}

}  // namespace tr
