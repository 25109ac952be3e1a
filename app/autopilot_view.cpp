#include "app/autopilot_view.h"

#include <algorithm>

#include "core/tags.h"
#include "core/utils.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/game_object.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr {
namespace {
constexpr float kLineStep = 4.0f;      // world units between centre-line points
constexpr float kBehind = 30.0f;       // things this far behind the runner still matter
constexpr float kMaxSpeedSeen = 600;   // faster than anything moves: a new object, not motion
constexpr float kRollAhead = 1500.0f;  // a rolling obstacle sets off this far ahead of its slot
}  // namespace

void PilotView::SampleCentreLine(const TunnelGenerator& track, float from, float to) {
    line_.clear();
    for (float d = from; d <= to; d += kLineStep) {
        const std::optional<Vec3> p = track.GetTrackSegmentPositionAtDistance(d);
        if (!p) break;
        line_.push_back({d, *p, EulerMatrix(track.GetTrackSegmentRotationAtDistance(d)) * Vec3(0, 0, 1)});
    }
}

float PilotView::AlongTrack(const Vec3& p) const {
    // The point's offset along the track from a centre-line point shrinks as the point
    // moves on: the last point still behind p gives its distance.
    auto ahead_of = [&](const CentrePoint& c) { return glm::dot(p - c.centre, c.forward); };
    size_t lo = 0, hi = line_.size();
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (ahead_of(line_[mid]) >= 0) lo = mid;
        else hi = mid;
    }
    return line_[lo].distance + ahead_of(line_[lo]);
}

void PilotView::Look(const TunnelGenerator& track, float distance, float ahead, float dt) {
    things_.clear();
    seen_.clear();
    SampleCentreLine(track, distance - kBehind, distance + ahead);
    const auto* obstacles = track.gameObject().GetComponent<ObstacleGenerator>();
    if (!obstacles || line_.empty()) return;
    for (const TrackObj& record : obstacles->GetTrackObjects()) {
        if (record.Distance < distance - 250 || record.Distance > distance + kRollAhead) continue;
        GameObject* obj = record.Object.get();
        if (!obj || !obj->activeInHierarchy() || obj->IsPendingDestroy()) continue;
        scratch_.clear();
        obj->GetComponentsInChildren(scratch_, /*include_inactive=*/false);
        for (Collider* c : scratch_) {
            GameObject& o = c->gameObject();
            // Walls span the trough: no plan dodges them.
            if (!c->enabled || o.IsPendingDestroy() || o.CompareTag(tags::kWall)) continue;
            float reward = 0;
            if (o.CompareTag(tags::kCoin)) reward = 1;
            if (o.CompareTag(tags::kGold)) reward = 5;
            if (o.CompareTag(tags::kShield)) reward = kShieldReward;
            if (reward <= 0) {
                Obstacle1Controller* ctl = Utils::GetObstacleController(o);
                if (ctl && ctl->FlyingUp > 0) continue;  // already on its way out
            }
            PilotThing t{};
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
            // By id: a collider made where a destroyed one stood is a new thing, not a move.
            seen_[c->id()] = t.bounds.center;
            if (auto it = last_centre_.find(c->id()); it != last_centre_.end() && dt > 0) {
                const Vec3 v = (t.bounds.center - it->second) / dt;
                if (glm::length(v) < kMaxSpeedSeen) t.velocity = v;
            }
            t.along = AlongTrack(t.bounds.center);
            const float reach = t.bounds.radius + glm::length(t.velocity) * kMotionHorizon;
            if (t.along + reach < distance - kBehind || t.along - reach > distance + ahead)
                continue;
            things_.push_back(t);
        }
    }
    if (dt > 0) last_centre_.swap(seen_);
}

}  // namespace tr
