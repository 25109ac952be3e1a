#pragma once
// A scene object: name, tag, own active flag, a Transform and components.
//
// Live objects belong to a Scene; template objects (scene() == nullptr) are kept out of
// the live scene: their components never run and only serve as the originals that
// Scene::Instantiate copies.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace tr {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool IsTemplate() const { return scene_ == nullptr; }
    bool IsPendingDestroy() const { return pending_destroy_; }

    // Creates a child object (a template child under a template).
    GameObject& AddChild(const std::string& name);
    // Re-parents this object; with keep_world the world position and rotation stay.
    void SetParent(GameObject* parent, bool keep_world = true);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(c);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        if (!include_inactive && !activeInHierarchy() && !IsTemplate()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : transform_.children()) {
            if (!include_inactive && !child->activeSelf()) continue;
            if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = true) const {
        if (!include_inactive && !active_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : transform_.children())
            child->GetComponentsInChildren(out, include_inactive);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Removes a component now (its OnDestroy runs first).
    void RemoveComponent(Component* c);

    // Depth-first search of this object's subtree by name (this object included).
    GameObject* FindInChildren(const std::string& name);

  private:
    friend class Scene;
    void Attach(std::shared_ptr<Component> c);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool pending_destroy_ = false;
    bool keep_alive_ = false;  // survives scene changes
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace tr
