#include "app/autopilot_view.h"

#include <algorithm>
#include <cmath>

#include "names/tags.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/utils.h"
#include "platform/game_object.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr {
namespace {
constexpr float kLineStep = 4.0f;           // world units between centre-line points
constexpr float kBehind = 30.0f;            // things this far behind the runner still matter
constexpr float kMaxSpeedSeen = 600;        // faster than anything moves: a new object, not motion
constexpr float kDestroyedBehind = 100.0f;  // the streaming's window behind the runner
constexpr float kRollAhead = 1500.0f;  // a rolling obstacle sets off this far ahead of its slot
// The turn from one pose to the next as an axis times its angle, per second.
Vec3 Spin(const Mat3& before, const Mat3& after, float dt) {
    const Mat3 r = after * glm::transpose(before);
    const float cos_angle = Clamp((r[0][0] + r[1][1] + r[2][2] - 1.0f) * 0.5f, -1.0f, 1.0f);
    const float angle = std::acos(cos_angle);
    if (angle < 1e-4f) return Vec3(0);
    // glm is column-major: r[column][row].
    const Vec3 axis(r[1][2] - r[2][1], r[2][0] - r[0][2], r[0][1] - r[1][0]);
    const float len = glm::length(axis);
    if (len < 1e-6f) return Vec3(0);  // half a turn in a frame: too fast to follow
    return axis / len * (angle / dt);
}

}  // namespace

Vec3 PilotThing::InPoseOfNow(const Vec3& p, float t) const {
    const Vec3 centre = bounds.center;
    const Vec3 r = p - velocity * t - centre;
    const float rate = glm::length(spin);
    if (rate <= 0) return centre + r;
    // Turned back by the thing's own turn since now (Rodrigues).
    const Vec3 u = spin / rate;
    const float a = -rate * t, c = std::cos(a), s = std::sin(a);
    return centre + r * c + glm::cross(u, r) * s + u * glm::dot(u, r) * (1 - c);
}

void PilotView::SampleCentreLine(const TunnelGenerator& track, float from, float to) {
    // On a fixed grid, so that the stretch seen in the last frame is kept: the track does
    // not change during a run.
    const float first = std::floor(from / kLineStep) * kLineStep;
    if (line_.empty() || line_.front().distance > first) line_.clear();
    size_t passed = 0;
    while (passed < line_.size() && line_[passed].distance < first) ++passed;
    line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(passed));
    float d = line_.empty() ? first : line_.back().distance + kLineStep;
    for (; d <= to + kLineStep; d += kLineStep) {
        const std::optional<Vec3> p = track.GetTrackSegmentPositionAtDistance(d);
        if (!p) break;
        line_.push_back(
            {d, *p, EulerMatrix(track.GetTrackSegmentRotationAtDistance(d)) * Vec3(0, 0, 1)});
    }
}

float PilotView::AlongTrack(const Vec3& p) const {
    // The point's offset along the track from a centre-line point shrinks as the point
    // moves on: the last point still behind p gives its distance.
    auto ahead_of = [&](const CentrePoint& c) { return glm::dot(p - c.centre, c.forward); };
    size_t lo = 0, hi = line_.size();
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (ahead_of(line_[mid]) >= 0)
            lo = mid;
        else
            hi = mid;
    }
    return line_[lo].distance + ahead_of(line_[lo]);
}

const PilotView::Pose* PilotView::LastPose(uint64_t id) const {
    auto it = std::lower_bound(last_pose_.begin(), last_pose_.end(), id,
                               [](const Pose& p, uint64_t key) { return p.id < key; });
    return it != last_pose_.end() && it->id == id ? &*it : nullptr;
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
            t.gone_at = record.Distance + kDestroyedBehind;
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
            const Pose pose{
                c->id(), t.bounds.center,
                t.is_box ? Mat3(t.box.axis[0], t.box.axis[1], t.box.axis[2]) : Mat3(1.0f)};
            seen_.push_back(pose);
            if (const Pose* last = LastPose(c->id()); last && dt > 0) {
                const Vec3 v = (pose.centre - last->centre) / dt;
                if (glm::length(v) < kMaxSpeedSeen) {
                    t.velocity = v;
                    if (t.is_box) t.spin = Spin(last->axes, pose.axes, dt);
                }
            }
            t.along = AlongTrack(t.bounds.center);
            const float reach = t.bounds.radius + glm::length(t.velocity) * kMotionHorizon;
            if (t.along + reach < distance - kBehind || t.along - reach > distance + ahead)
                continue;
            things_.push_back(t);
        }
    }
    if (dt > 0) {
        std::sort(seen_.begin(), seen_.end(),
                  [](const Pose& a, const Pose& b) { return a.id < b.id; });
        last_pose_.swap(seen_);
    }
}

}  // namespace tr
