#pragma once
// One obstacle pattern alone on a level's course, and the runner playing it through the keys a
// player holds (arrows to steer, Space to jump and, in the air, to dash).
//
// The real level is started (scene, track, streaming, runner, the pattern's own components and
// colliders); then its course is replaced by the one pattern at `kSlot` and the finish line.
// The track has no exactly straight piece: slot 22 is where it bends least, at a crest of the
// weave (the pieces of segments 21 to 24 turn by less than 4 degrees in all, and the runner's
// averaged frame stands within half a degree of the pattern's).
//
// Every contact the runner gets is logged by a probe on the runner's object and sorted by the
// game's rules: rings, nuggets and shields are pickups, a "smash" pane met in the air after the
// jump's dash breaks for free, anything else is a hit. A hit counts whether or not a shield
// would have absorbed it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/archon.h"
#include "core/game_manager.h"
#include "names/tags.h"
#include "platform/collider.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "track/course_plan.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {

// Records every contact the runner gets, with what the runner was doing.
class ContactProbe : public ComponentOf<ContactProbe> {
  public:
    struct Contact {
        std::string what;  // the touched object's path from the pattern's root
        std::string tag;
        float distance = 0;   // the runner's track distance
        float angle = 0;      // the runner's wall angle, degrees
        float jump = 0;       // the runner's jump phase
        bool dashed = false;  // in the air, after this jump's dash
        // Where the touched collider's centre was, seen from the runner (its frame turns with
        // its wall angle): +x towards larger wall angles, +y towards the tunnel's axis.
        Vec3 offset{0, 0, 0};
        float reach = 0;   // radius of a sphere round the touched collider
        bool hit = false;  // by the rules: not a pickup, not a pane broken by a dash
    };
    std::vector<Contact> contacts;

    const Contact* FirstHit() const {
        for (const Contact& c : contacts)
            if (c.hit) return &c;
        return nullptr;
    }

    void OnTriggerEnter(GameObject& other) override {
        const PlayerController& runner = *gameObject().GetComponent<PlayerController>();
        Contact c;
        for (GameObject* o = &other; o && o->transform().parent(); o = o->transform().parent())
            c.what = o->name() + (c.what.empty() ? "" : "/" + c.what);
        c.tag = other.tag();
        c.distance = runner.Distance;
        c.angle = runner.GetRotation() * kRad2Deg;
        c.jump = runner.GetJumpTime();
        c.dashed = c.jump > 0 && !runner.GetAllowDash();
        if (const Collider* shape = other.GetComponent<Collider>()) {
            const WorldSphere bounds = shape->Bounds();
            c.offset =
                glm::inverse(transform().rotation()) * (bounds.center - transform().position());
            c.reach = bounds.radius;
        }
        const bool pickup = other.CompareTag(tags::kCoin) || other.CompareTag(tags::kGold) ||
                            other.CompareTag(tags::kShield);
        const bool broken = other.CompareTag(tags::kSmash) && c.dashed;
        c.hit = !pickup && !broken;
        contacts.push_back(c);
    }
};

// A line through a pattern: what the player does at which distance from the pattern's start.
// Steering holds an arrow key until the runner's wall angle is within a step of the target;
// a press is one tap of Space (a jump on the ground, a dash in the air).
struct LineEvent {
    enum Kind { Steer, Press } kind = Steer;
    float at = 0;     // distance from the pattern's start, world units
    float angle = 0;  // Steer: the target wall angle, degrees
};
using Line = std::vector<LineEvent>;  // in order of `at`

inline std::string Describe(const Line& line) {
    std::string out;
    char buf[64];
    for (const LineEvent& e : line) {
        if (e.kind == LineEvent::Steer)
            std::snprintf(buf, sizeof buf, "steer to %+.0f deg at %+.0f", e.angle, e.at);
        else
            std::snprintf(buf, sizeof buf, "Space at %+.0f", e.at);
        out += (out.empty() ? "" : ", ") + std::string(buf);
    }
    return out.empty() ? "straight on at 0 deg" : out;
}

struct Outcome {
    bool passed = false;  // the pattern went out of play behind the runner, untouched
    bool hit = false;
    ContactProbe::Contact first_hit;  // when hit
    float reached = 0;                // distance from the pattern's start when the play ended
    float entry_speed = 0;            // the runner's speed at the pattern's start
    int pickups = 0;                  // rings, nuggets and shields touched
};

class LonePatternFixture : public GameFixture {
  protected:
    static constexpr int kSlot = 22;
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kFromBeforeSwitchOn = 1500 + 2 * kSegmentLength;

    float PatternDistance() const { return kSlot * kSegmentLength; }
    PlayerController& runner() { return *manager().PlayerController; }
    TunnelGenerator& track() { return *manager().TunnelGenerator; }
    ObstacleGenerator& course() { return *track().gameObject().GetComponent<ObstacleGenerator>(); }

    void SetUp() override {
        GameFixture::SetUp();
        Frame();
        probe_ = &runner().gameObject().AddComponent<ContactProbe>();
    }

    // Starts level `level` afresh, as the player does from the round-over screen or the level
    // select, and leaves only obstacle pattern `pattern` on its course with the finish line.
    // The runner starts at rest `run_up` before the pattern (kFromBeforeSwitchOn: far enough
    // back to be at track speed when the streaming switches the pattern on, 1500 ahead, as
    // on a level run without a hit). Then the generator is seeded with `seed`: the pattern's
    // parts draw their start values (a boulder's lane, a barrier's height) from it when they
    // are first switched on.
    void StartWithPattern(int level, int pattern, int seed, float run_up = kFromBeforeSwitchOn) {
        UIController& ui = archon().UIController();
        if (ui.IsRoundOverVisible() && manager().Round == level) {
            ui.RestartLevelPressed();
        } else {
            if (ui.IsRoundOverVisible()) ui.BackFromRoundOverPressed();
            archon().StartGame(level);
        }
        ObstacleGenerator& placed = course();
        const CoursePlacement finish = placed.GetPlacements().back();
        for (const TrackObj& record : placed.GetTrackObjects())
            if (GameObject* obj = record.Object.get()) scene().DestroyImmediate(*obj);
        const TrackLayout layout = track().Layout();
        const float d = PatternDistance();
        const CoursePlacement lone{
            CourseKind::Obstacle,     pattern, 0, kSlot, d, *layout.PositionAt(d),
            layout.StartRotationAt(d)};
        placed.PlaceCourse({lone, finish});
        pattern_ = placed.GetTrackObjects().front().Object;
        runner().Distance = d - run_up;
        probe_->contacts.clear();
        Random::Global().Seed(seed);
    }

    // Plays the running level along `line` until the pattern has gone out of play behind the
    // runner (the streaming removes it 100 past its start) or the runner is hit.
    Outcome Play(const Line& line) {
        Input& input = engine->input();
        const float start = PatternDistance();
        Outcome out;
        size_t next = 0;
        float target = 0;  // degrees
        bool entered = false;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            const float rel = runner().Distance - start;
            if (!entered && rel >= 0) {
                entered = true;
                out.entry_speed = runner().GetSpeed();
            }
            out.reached = rel;
            if (const ContactProbe::Contact* c = probe_->FirstHit(); c || manager().IsGameOver) {
                out.hit = true;
                if (c) out.first_hit = *c;
                break;
            }
            if (!pattern_) {
                out.passed = true;
                break;
            }
            input.BeginFrame();
            bool press = false;
            while (next < line.size() && line[next].at <= rel) {
                if (line[next].kind == LineEvent::Steer)
                    target = line[next].angle;
                else
                    press = true;
                ++next;
            }
            input.SetKey(Key::Space, press);  // a tap: down this frame, up the next
            const float error = target - runner().GetRotation() * kRad2Deg;
            input.SetKey(Key::Right, error > kSteerSlack);
            input.SetKey(Key::Left, error < -kSteerSlack);
            // Until the streaming switches the pattern on, nothing on the track moves or can
            // touch the runner: that part of the run-up goes in frames of the longest time.
            engine->Tick(pattern_->activeSelf() ? kDt : 0.1f);
        }
        for (Key k : {Key::Left, Key::Right, Key::Space}) input.SetKey(k, false);
        for (const ContactProbe::Contact& c : probe_->contacts) out.pickups += c.hit ? 0 : 1;
        return out;
    }

    // Colliders on the placed pattern that a touch would count as a hit (its pickups aside):
    // a pattern without any would pass for free.
    int HittingColliders() {
        std::vector<Collider*> colliders;
        if (GameObject* root = pattern_.get()) root->GetComponentsInChildren(colliders, true);
        int n = 0;
        for (const Collider* c : colliders) {
            const GameObject& o = c->gameObject();
            n += o.CompareTag(tags::kCoin) || o.CompareTag(tags::kGold) ||
                         o.CompareTag(tags::kShield)
                     ? 0
                     : 1;
        }
        return n;
    }

    ContactProbe* probe_ = nullptr;

  private:
    // A held arrow turns the runner about 1.9 degrees a frame, and the turn dies away over a
    // few frames after the key is let go: let go this close to the target.
    static constexpr float kSteerSlack = 2.5f;

    Ref<GameObject> pattern_;
};

}  // namespace tr::test
