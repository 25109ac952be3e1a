/*
 * Keeps a tree of scene objects consistent while it is built and rearranged. A parent owns its
 * children through shared pointers, while children and components point back with raw ones, so
 * each change has to update both directions. Active state is worked out by walking up the parents
 * and name search by walking down. Where a scene is set, it is told about new components and about
 * objects joining or leaving its roots.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/scene.h"

namespace tr {

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Components are shared and may outlive their object, so the back pointer is cleared rather
    // than left dangling.
    for (auto& c : components_) c->owner_ = nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->transform_.parent_)
        if (!o->active_) return false;
    return true;
}

GameObject& GameObject::AddChild(const std::string& name) {
    auto child = std::make_shared<GameObject>(scene_, name);
    child->transform_.parent_ = this;
    transform_.children_.push_back(child);
    return *child;
}

void GameObject::SetParent(GameObject* parent, bool keep_world) {
    if (parent == transform_.parent_) return;
    if (scene_) scene_->ForgetCopyRoots(*this);
    // The world pose is read before the parent link changes, as it depends on the old parents.
    const Vec3 pos = transform_.position();
    const Quat rot = transform_.rotation();
    // Erasing the old parent's entry may drop the last other reference to this object, so one is
    // held until the new owner has it.
    std::shared_ptr<GameObject> self = shared_from_this();
    if (transform_.parent_) {
        auto& siblings = transform_.parent_->transform_.children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    } else if (scene_) {
        scene_->Detach(*this);
    }
    transform_.parent_ = parent;
    if (parent)
        parent->transform_.children_.push_back(self);
    else if (scene_)
        scene_->AddRoot(self);
    transform_.dirty_ = false;
    transform_.MarkDirty();
    if (keep_world) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    if (scene_) scene_->Register(c);
}

void GameObject::RemoveComponent(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Holds the component past the erase, so that its owner_ can still be cleared afterwards.
    std::shared_ptr<Component> keep = *it;
    if (scene_) keep->OnDestroy();
    components_.erase(it);
    keep->owner_ = nullptr;
}

GameObject* GameObject::FindInChildren(const std::string& name) {
    if (name_ == name) return this;
    for (auto& c : transform_.children_)
        if (GameObject* f = c->FindInChildren(name)) return f;
    return nullptr;
}

}  // namespace tr
