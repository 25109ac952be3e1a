#include "platform/scene.h"

#include <algorithm>
#include <functional>

namespace tr {

Scene::Scene(Engine& engine) : engine_(&engine) {}

Scene::~Scene() {
    // Tear down while the scene still exists, so OnDestroy hooks can look around.
    while (!roots_.empty()) DestroyImmediate(*roots_.back());
    templates_.clear();
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    if (parent) {
        assert(parent->scene() == this);
        return parent->AddChild(name);
    }
    auto obj = std::make_shared<GameObject>(this, name);
    roots_.push_back(obj);
    return *obj;
}

GameObject& Scene::CreateTemplate(const std::string& name) {
    auto obj = std::make_shared<GameObject>(nullptr, name);
    templates_.push_back(obj);
    return *obj;
}

namespace {

// Copies one object (not its children) and its components, recording both in `map`.
std::shared_ptr<GameObject> CloneObject(const GameObject& src, Scene* scene, CloneMap& map,
                                        std::vector<std::shared_ptr<Component>>& copies) {
    auto obj = std::make_shared<GameObject>(scene, src.name());
    map.objects[&src] = obj;
    obj->SetTag(src.tag());
    obj->SetActive(src.activeSelf());
    obj->transform().SetLocalPosition(src.transform().localPosition());
    obj->transform().SetLocalRotation(src.transform().localRotation());
    obj->transform().SetLocalScale(src.transform().localScale());
    for (auto& c : src.components()) {
        auto copy = c->Clone();
        map.components[c.get()] = copy;
        copies.push_back(copy);
    }
    return obj;
}

}  // namespace

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<std::shared_ptr<Component>> copies;
    std::vector<std::pair<GameObject*, std::shared_ptr<Component>>> attach;

    // Copy the tree structure and the components (not yet attached or registered).
    std::function<std::shared_ptr<GameObject>(const GameObject&)> copy_tree =
        [&](const GameObject& src) {
            auto obj = CloneObject(src, this, map, copies);
            for (auto& c : src.components())
                attach.emplace_back(obj.get(), map.components[c.get()]);
            for (auto& child : src.transform().children()) {
                auto child_copy = copy_tree(*child);
                child_copy->transform_.parent_ = obj.get();
                obj->transform_.children_.push_back(child_copy);
            }
            return obj;
        };
    std::shared_ptr<GameObject> root = copy_tree(original);

    if (parent) {
        root->transform_.parent_ = parent;
        parent->transform_.children_.push_back(root);
        root->transform_.dirty_ = false;
        root->transform_.MarkDirty();
    } else {
        roots_.push_back(root);
    }

    for (auto& c : copies) c->RemapRefs(map);
    for (auto& [obj, c] : attach) {
        c->owner_ = obj;
        obj->components_.push_back(c);
        components_.push_back({c, c.get(), root, root.get()});
    }
    for (auto& [obj, c] : attach) c->Awake();
    return *root;
}

void Scene::ForgetCopyRoots(const GameObject& moved) {
    for (Registered& entry : components_) {
        if (entry.expired() || !entry.root_raw || entry.root_raw == &moved) continue;
        for (const GameObject* o = entry.raw->owner_; o; o = o->transform_.parent_) {
            if (o != &moved) continue;
            entry.root.reset();
            entry.root_raw = nullptr;
            break;
        }
    }
}

void Scene::Register(const std::shared_ptr<Component>& c) {
    components_.push_back({c, c.get(), {}, nullptr});
    c->Awake();
}

std::shared_ptr<GameObject> Scene::Detach(GameObject& obj) {
    std::shared_ptr<GameObject> self = obj.shared_from_this();
    if (GameObject* p = obj.transform_.parent_) {
        auto& siblings = p->transform_.children_;
        auto it = std::find(siblings.begin(), siblings.end(), self);
        if (it != siblings.end()) siblings.erase(it);
        obj.transform_.parent_ = nullptr;
    } else {
        auto it = std::find(roots_.begin(), roots_.end(), self);
        if (it != roots_.end()) roots_.erase(it);
    }
    return self;
}

void Scene::Destroy(GameObject& obj) {
    if (obj.pending_destroy_) return;
    obj.pending_destroy_ = true;
    destroy_queue_.emplace_back(&obj);
}

void Scene::DestroyImmediate(GameObject& obj) {
    std::shared_ptr<GameObject> self = Detach(obj);
    std::function<void(GameObject&)> notify = [&](GameObject& o) {
        o.pending_destroy_ = true;
        for (auto& c : o.components_) c->OnDestroy();
        for (auto& child : o.transform_.children_) notify(*child);
    };
    notify(obj);
    // `self` going out of scope frees the tree unless a running hook still holds it.
}

void Scene::FlushDestroyed() {
    // Hooks run by DestroyImmediate may queue more destruction; take the queue first.
    // The two queues trade places and keep their capacity, so flushing allocates nothing.
    while (!destroy_queue_.empty()) {
        flushing_.swap(destroy_queue_);
        for (auto& r : flushing_)
            if (GameObject* o = r.get()) DestroyImmediate(*o);
        flushing_.clear();
    }
    std::erase_if(components_, [](const Registered& r) { return r.expired(); });
}

void Scene::Clear() {
    std::vector<std::shared_ptr<GameObject>> doomed;
    for (auto& r : roots_)
        if (!r->keep_alive_) doomed.push_back(r);
    for (auto& r : doomed) DestroyImmediate(*r);
}

GameObject* Scene::Find(const std::string& name, bool include_inactive) const {
    std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
        if (!include_inactive && !o.activeSelf()) return nullptr;
        if (o.name() == name) return &o;
        for (auto& c : o.transform().children())
            if (GameObject* f = search(*c)) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (GameObject* f = search(*r)) return f;
    return nullptr;
}

bool Scene::EnsureStarted(Component& c) {
    if (!c.started_) {
        c.started_ = true;
        c.Start();
    }
    return c.owner_ != nullptr;
}

// Each hook call holds the component and its object, so a hook that destroys its own
// object at once cannot pull the ground from under itself. Components added during the pass
// run from the next pass on.
void Scene::RunPhase(void (Component::*hook)()) {
    const size_t n = components_.size();
    // An object's components sit next to each other in the list: ask about its hierarchy
    // once for all of them.
    const GameObject* last_owner = nullptr;
    bool last_active = false;
    const GameObject* off_root = nullptr;  // the last copied root found switched off
    for (size_t i = 0; i < n; ++i) {
        const Registered& entry = components_[i];
        // A switched-off copy: all of its components are off. Its root is tested through its
        // own handle (it may be gone) before the component is looked at.
        if (entry.root_raw == off_root && off_root) continue;  // still off: nothing has run since
        if (!entry.root.expired()) {
            const GameObject* root = entry.root_raw;
            if (!root->activeSelf()) {
                off_root = root;
                continue;
            }
        }
        // Not expired: the component and its object exist right now, so the raw pointers may
        // be read; references are taken only for the ones that run.
        if (components_[i].expired()) continue;
        Component* raw = components_[i].raw;
        const GameObject* owner = raw->owner_;
        if (!raw->enabled || !owner) continue;
        if (hook == &Component::LateUpdate) {
            // Start belongs to the update pass: a component not started yet waits for it.
            if (!raw->started_ || !raw->runs_late_update_) continue;
        } else if (raw->started_ &&
                   !(hook == &Component::Update ? raw->runs_update_ : raw->runs_fixed_update_)) {
            continue;  // Start still comes in the first active tick, hook or not
        }
        if (owner != last_owner) {
            last_owner = owner;
            last_active = owner->activeInHierarchy();
        }
        if (!last_active) continue;
        std::shared_ptr<Component> c = components_[i].lock();
        std::shared_ptr<GameObject> obj = c->owner_->shared_from_this();
        if (EnsureStarted(*c)) ((*c).*hook)();
        // The hook may have switched objects on or off.
        last_owner = nullptr;
        off_root = nullptr;
    }
}

void Scene::RunFixedUpdate() { RunPhase(&Component::FixedUpdate); }

void Scene::RunUpdate() { RunPhase(&Component::Update); }

void Scene::RunLateUpdate() { RunPhase(&Component::LateUpdate); }

void Scene::DeliverTrigger(GameObject& a, GameObject& b) {
    std::shared_ptr<GameObject> keep_a = a.shared_from_this();
    std::shared_ptr<GameObject> keep_b = b.shared_from_this();
    auto deliver = [](GameObject& self, GameObject& other) {
        // By index and held one at a time: a hook may add or remove components.
        const size_t n = self.components().size();
        for (size_t i = 0; i < n && i < self.components().size(); ++i) {
            std::shared_ptr<Component> c = self.components()[i];
            if (!c->enabled || !c->owner_ || !self.activeInHierarchy()) continue;
            if (EnsureStarted(*c)) c->OnTriggerEnter(other);
        }
    };
    deliver(a, b);
    if (b.activeInHierarchy()) deliver(b, a);
}

}  // namespace tr
