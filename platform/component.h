#pragma once
// Components and their lifecycle.
//
// Hooks, all on the main thread, only for components of objects active in hierarchy
// (Awake excepted):
//   Awake()          when the component is added to a live object or copied by Instantiate,
//                    even if the object is inactive; never for components of templates.
//   Start()          once, just before the first FixedUpdate, Update or contact, in the first
//                    tick in which the object is active in hierarchy.
//   Update()         once per frame.
//   FixedUpdate()    once per physics step (Time::delta is the fixed step inside it).
//   OnTriggerEnter() when a trigger contact with `other` begins (during the physics step).
//   OnDestroy()      when the object or the component is destroyed.
// Components run in creation order, so the random draws made during play are reproducible.
//
// Copying: every component type is copyable; Instantiate copies it with its copy
// constructor and then calls RemapRefs so that references into the copied tree point at
// the copy. Derive from ComponentOf<Derived> to get Clone() for free.
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "platform/ref.h"

namespace tr {

class Engine;
class GameObject;
class Scene;
class Transform;
class Component;

// Old object/component -> its copy, for one Instantiate.
class CloneMap {
  public:
    std::unordered_map<const GameObject*, std::shared_ptr<GameObject>> objects;
    std::unordered_map<const Component*, std::shared_ptr<Component>> components;

    template <class T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = objects.find(target);
            if (it != objects.end()) ref = Ref<T>(std::static_pointer_cast<T>(it->second));
        } else {
            auto it = components.find(target);
            if (it != components.end()) ref = Ref<T>(std::static_pointer_cast<T>(it->second));
        }
    }
};

class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;

    GameObject& gameObject() const {
        assert(owner_);
        return *owner_;
    }
    Transform& transform() const;
    // What a live component reaches through its object: the scene it lives in and the engine
    // that runs that scene (its clocks, input, store and devices). Not for templates.
    Scene& scene() const;
    Engine& engine() const;
    bool HasStarted() const { return started_; }
    // Whether the type has a per-frame or per-step hook of its own; a phase passes over a
    // started component without one (most of a level's components are meshes and colliders).
    bool RunsUpdate() const { return runs_update_; }
    bool RunsFixedUpdate() const { return runs_fixed_update_; }
    bool RunsLateUpdate() const { return runs_late_update_; }
    // False once the owning object is gone (a component kept alive by a caller).
    bool HasOwner() const { return owner_ != nullptr; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    // After every component's Update of the frame: for what must see the whole frame's
    // changes before it is drawn. Only started components get it.
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnDestroy() {}

    virtual std::shared_ptr<Component> Clone() const = 0;
    virtual void RemapRefs(const CloneMap& /*map*/) {}

    bool enabled = true;

  protected:
    Component() = default;
    // A copy belongs to no object until Instantiate attaches it.
    Component(const Component& o)
        : std::enable_shared_from_this<Component>(),
          enabled(o.enabled),
          runs_update_(o.runs_update_),
          runs_fixed_update_(o.runs_fixed_update_),
          runs_late_update_(o.runs_late_update_) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool started_ = false;

  protected:
    bool runs_update_ = true;  // set by ComponentOf from the type
    bool runs_fixed_update_ = true;
    bool runs_late_update_ = true;
};

template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    // A type that declares no Update (or FixedUpdate) of its own, nor inherits one from a class
    // between it and Component, has only the empty one.
    ComponentOf() {
        this->runs_update_ = !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
        this->runs_fixed_update_ =
            !std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
        this->runs_late_update_ =
            !std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>;
    }

    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace tr
