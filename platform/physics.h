#pragma once
// Trigger contacts: found once per physics step, handed out as events after it.
//
// A "contact body" is an object with a Rigidbody component (the runner). Each step, the
// colliders on every active body's own object are tested against the other active colliders
// in the scene (a bounding-sphere test first, then the exact shape test). A pair of
// colliders that touches now and did not touch in the previous step is a contact that
// began; after the search, each one is handed to Scene::DeliverTrigger (body object first),
// if both objects still exist and are active. A pair that stops touching and touches again
// begins again. Colliders of the body's own subtree and of objects being destroyed are
// skipped; a contact between two bodies is reported once.
//
// Steady state allocates nothing: the pair lists and the event list keep their capacity.
// Colliders register themselves when they come alive (Awake); the registry holds weak
// references and drops the dead ones as it meets them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"

namespace tr {

class Collider;
class GameObject;
class Scene;

// Marks an object whose colliders look for contacts. Nothing is simulated.
class Rigidbody : public ComponentOf<Rigidbody> {
  public:
    void Awake() override;
};

class Physics {
  public:
    Physics();

    // Finds the contacts that began in this step and delivers them.
    void Step(Scene& scene);

    void Register(Collider& c);
    void Register(Rigidbody& b);

    // For tests and benchmarks.
    size_t currentPairCount() const { return current_.size(); }
    size_t registeredColliderCount() const { return colliders_.size(); }

  private:
    struct Pair {
        uint64_t a, b;  // collider ids: the body's, the other's
        bool operator==(const Pair&) const = default;
    };
    struct Event {
        std::weak_ptr<Collider> a, b;
    };
    void FindContacts(Scene& scene, Rigidbody& body);
    bool WasTouching(const Pair& p) const;

    std::vector<std::weak_ptr<Collider>> colliders_;
    std::vector<std::weak_ptr<Rigidbody>> bodies_;
    std::vector<Pair> current_, previous_;
    std::vector<Event> events_;
};

}  // namespace tr
