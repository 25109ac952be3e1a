/*
 * Turns overlaps into contact events by comparing two lists of collider id pairs, this step's and
 * the last one's. Step has FindContacts search from each usable body, recording every accepted
 * pair but queuing an event just for the new ones, then delivers the queue. Events hold weak
 * references, so a collider destroyed by an earlier handler is passed over.
 */
#include "platform/physics.h"

#include <algorithm>

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace tr {
namespace {

template <class T>
std::weak_ptr<T> WeakOf(T& c) {
    // shared_from_this needs an object already held by a shared_ptr, so registering from a
    // constructor would throw.
    return std::static_pointer_cast<T>(c.shared_from_this());
}

// Alive, in this scene, active and not on its way out.
bool Usable(const Component& c, const Scene& scene) {
    if (!c.enabled || !c.HasOwner()) return false;
    const GameObject& obj = c.gameObject();
    return obj.scene() == &scene && !obj.IsPendingDestroy() && obj.activeInHierarchy();
}

// The root counts as inside its own subtree, which keeps a body's collider from touching itself.
bool InSubtreeOf(const GameObject& obj, const GameObject& root) {
    for (const GameObject* o = &obj; o; o = o->transform().parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void Rigidbody::Awake() { engine().physics().Register(*this); }

Physics::Physics() {
    current_.reserve(32);
    previous_.reserve(32);
    events_.reserve(32);
}

void Physics::Register(Collider& c) { colliders_.push_back(WeakOf(c)); }
void Physics::Register(Rigidbody& b) { bodies_.push_back(WeakOf(b)); }

bool Physics::WasTouching(const Pair& p) const {
    return std::find(previous_.begin(), previous_.end(), p) != previous_.end();
}

void Physics::Step(Scene& scene) {
    // The swap must precede the clear: it saves the last step's pairs for WasTouching and reuses
    // both buffers.
    previous_.swap(current_);
    current_.clear();
    events_.clear();
    std::erase_if(colliders_, [](const std::weak_ptr<Collider>& w) { return w.expired(); });
    std::erase_if(bodies_, [](const std::weak_ptr<Rigidbody>& w) { return w.expired(); });

    // Search first, deliver after: a handler may destroy, move or switch off anything.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        std::shared_ptr<Rigidbody> body = bodies_[i].lock();
        if (body && Usable(*body, scene)) FindContacts(scene, *body);
    }
    for (const Event& e : events_) {
        std::shared_ptr<Collider> a = e.a.lock(), b = e.b.lock();
        // An event dropped here is not retried: its pair is already in current_, so if the next
        // step finds it again it counts as old.
        if (!a || !b || !Usable(*a, scene) || !Usable(*b, scene)) continue;
        scene.DeliverTrigger(a->gameObject(), b->gameObject());
    }
}

void Physics::FindContacts(Scene& scene, Rigidbody& body) {
    const GameObject& body_obj = body.gameObject();
    for (const std::shared_ptr<Component>& comp : body_obj.components()) {
        auto* mine = dynamic_cast<Collider*>(comp.get());
        if (!mine || !mine->enabled) continue;
        const WorldSphere bounds = mine->Bounds();
        for (size_t i = 0; i < colliders_.size(); ++i) {
            std::shared_ptr<Collider> other = colliders_[i].lock();
            if (!other || !Usable(*other, scene)) continue;
            const GameObject& other_obj = other->gameObject();
            if (!SpheresOverlap(bounds, other->Bounds())) continue;
            if (InSubtreeOf(other_obj, body_obj)) continue;
            // Between two bodies, the one with the lower collider id reports.
            if (other_obj.GetComponent<Rigidbody>() && other->id() < mine->id()) continue;
            if (!Collider::Overlap(*mine, *other)) continue;
            // Two usable bodies with collider ids 5 and 9 give just {5, 9}, as the search from 9
            // skips 5.
            const Pair p{mine->id(), other->id()};
            // Old pairs are recorded too; otherwise a lasting contact would begin again every
            // other step.
            current_.push_back(p);
            if (!WasTouching(p)) events_.push_back({WeakOf(*mine), WeakOf(*other)});
        }
    }
}

}  // namespace tr
