#include "app/autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot_tuning.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// What a ring is worth against a hit on each try at a level.
constexpr float kRingValues[] = {1.0f, 1.6f, 0.7f, 2.2f};

}  // namespace

void Autopilot::PressOn(Input& input, const UIController& ui, int round) {
    // On the round-over screen Return goes on: the next level after a win, the same one
    // again after a loss. A moment's look at the result first, as a player would.
    const bool round_over = ui.RoundOverTakesInput();
    wait_ = round_over ? wait_ + 1 : 0;
    const bool press = round_over && wait_ >= pilot::kResultFrames && !return_held_;
    input.SetKey(Key::Return, press);
    return_held_ = press;
    if (in_run_) {
        in_run_ = false;
        last_round_ = round;
    }
}

void Autopilot::Decide(const PlayerController& player, const TunnelGenerator& track, float top,
                       float dt) {
    frames_ = std::max(1, static_cast<int>(std::ceil(pilot::kLookAhead / dt)));
    const PilotRunner start = PilotRunner::Of(player);

    // The choices of Space: none, a jump now with or without a later dash, a dash now or soon.
    auto frame_at = [&](float seconds) {
        return std::max(1, static_cast<int>(std::lround(seconds / dt)));
    };
    const bool on_ground = start.OnGround();
    const bool can_dash = start.jump_time > 0 && start.allow_dash;
    size_t count = 0;
    auto fly = [&](int press_at, int dash_at) {
        if (flights_.size() <= count) flights_.emplace_back();
        if (count == 0)
            Fly(flights_[0], has_last_level_ ? &last_level_ : nullptr, 1, start, track, top, dt,
                press_at, dash_at);
        else
            Fly(flights_[count], &flights_[0], 0, start, track, top, dt, press_at, dash_at);
        ++count;
    };
    fly(-1, -1);
    if (!space_held_) {
        if (on_ground) {
            fly(0, -1);
            fly(0, frame_at(0.12f));
            fly(0, frame_at(0.25f));
        } else if (can_dash) {
            fly(0, -1);
        }
    }
    if (can_dash) fly(-1, frame_at(0.15f));

    last_level_.distance = flights_[0].distance;
    last_level_.base = flights_[0].base;
    last_level_.centre = flights_[0].centre;
    last_level_.turn = flights_[0].turn;
    has_last_level_ = true;

    // The choices of angle: one target held, or one and then another after a while.
    const float limit = start.max_rotation;
    auto fan = [&](int i, int n) {
        return -limit + 2 * limit * static_cast<float>(i) / static_cast<float>(n - 1);
    };
    const size_t plan_count = static_cast<size_t>(pilot::kAngles * (1 + pilot::kSecondAngles));
    if (plans_.size() < plan_count) plans_.resize(plan_count);
    size_t p = 0;
    for (int i = 0; i < pilot::kAngles; ++i) {
        const float a1 = fan(i, pilot::kAngles);
        Plan(plans_[p++], start, dt, a1, 1e9f, a1);
        for (int j = 0; j < pilot::kSecondAngles; ++j)
            Plan(plans_[p++], start, dt, a1, pilot::kLeg, fan(j, pilot::kSecondAngles));
    }

    Choice best{1e30f, target_, Steer::None, false};
    for (size_t fi = 0; fi < count; ++fi) {
        for (size_t pi = 0; pi < plan_count; ++pi) {
            const float score = Score(player, flights_[fi], plans_[pi]);
            if (score < best.score)
                best = {score, plans_[pi].first_angle, plans_[pi].first_key,
                        flights_[fi].press_now};
        }
    }
    target_ = best.angle;
    key_ = best.key;
    jump_ = best.press;
}

void Autopilot::Feed(Engine& engine) {
    Input& input = engine.input();
    // The physics steps the last frame ran: they come before the frame's move.
    physics_clock_ += engine.time().delta;
    while (physics_clock_ + 1e-9 >= pilot::kPhysicsStep) physics_clock_ -= pilot::kPhysicsStep;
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
        view_.Forget();
        has_last_level_ = false;
    }
    input.SetKey(Key::Return, false);
    return_held_ = false;
    wait_ = 0;

    // The coming frame is taken to last as long as the last one.
    const float last = engine.time().delta;
    const float dt = last > 0 ? last : 1.0f / 60.0f;
    const float top = TunnelGenerator::GetTrackSpeed(manager.Round);
    view_.Look(*track, player->Distance, 2 * top * pilot::kLookAhead + 40, last);
    Decide(*player, *track, top, dt);

    input.SetKey(Key::Left, key_ == Steer::Left);
    input.SetKey(Key::Right, key_ == Steer::Right);
    // A press is a key going down: release it in between.
    const bool press = jump_ && !space_held_;
    input.SetKey(Key::Space, press);
    space_held_ = press;
}

}  // namespace tr
