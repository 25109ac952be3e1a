#pragma once
// The live scene: its root objects, the templates kept beside it, the registry of live
// components in creation order, and deferred destruction.
//
// Structural change is deferred: Destroy marks an object and FlushDestroyed (run by the
// engine at the end of the frame) removes it. DestroyImmediate is the one exception, for the
// level change, which must be rid of the old tunnel before the new one is generated.
#include <memory>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"

namespace tr {

struct RenderSettings {
    Vec4 clearColor{0.05f, 0.06f, 0.12f, 1.0f};
    Vec3 ambientColor{0.35f, 0.35f, 0.40f};
    bool fog = true;
    Vec3 fogColor{0.05f, 0.06f, 0.12f};
    float fogStart = 300.0f;  // world units from the camera
    float fogEnd = 1400.0f;
};

class Engine;

class Scene {
  public:
    // `engine` owns the scene and outlives it.
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new live object, a root or a child of `parent`.
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    // A new template root, owned by the scene's template library and never live.
    GameObject& CreateTemplate(const std::string& name);
    // Deep copy of `original` (a template or a live object) into the live scene, as a root or
    // under `parent` with the original's local values. References inside the copied tree
    // are remapped to the copy; then every copied component gets Awake, in tree order.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

    void Destroy(GameObject& obj);
    void DestroyImmediate(GameObject& obj);
    void FlushDestroyed();
    // Marks an object to survive scene changes (Clear keeps it).
    void KeepAlive(GameObject& obj) { obj.keep_alive_ = true; }
    // Destroys every live object that is not kept alive.
    void Clear();

    // First object with that name, depth first from the roots; active ones only unless asked.
    GameObject* Find(const std::string& name, bool include_inactive = false) const;
    template <class T>
    T* FindObjectOfType(bool include_inactive = false) const {
        for (auto& w : components_) {
            auto c = w.lock();
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (include_inactive || c->gameObject().activeInHierarchy()) return t;
            }
        }
        return nullptr;
    }
    // First live component of type T, active in hierarchy, for which pred(T&) holds.
    template <class T, class Pred>
    T* FindObjectOfTypeIf(Pred pred) const {
        for (auto& w : components_) {
            auto c = w.lock();
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (c->gameObject().activeInHierarchy() && pred(*t)) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool include_inactive = false) const {
        for (auto& w : components_) {
            auto c = w.lock();
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (include_inactive || c->gameObject().activeInHierarchy()) out.push_back(t);
        }
    }

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    RenderSettings& renderSettings() { return render_settings_; }
    Engine& engine() const { return *engine_; }

    // Lifecycle phases, run by the engine's tick.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Hands a trigger contact that began to the components of both objects.
    void DeliverTrigger(GameObject& a, GameObject& b);
    size_t liveComponentCount() const { return components_.size(); }

  private:
    friend class GameObject;
    void Register(const std::shared_ptr<Component>& c);
    void RunPhase(void (Component::*hook)());
    void AddRoot(std::shared_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }
    // `moved` left the copy it was made in: its components no longer go by that copy's root.
    void ForgetCopyRoots(const GameObject& moved);
    std::shared_ptr<GameObject> Detach(GameObject& obj);
    static bool EnsureStarted(Component& c);

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::shared_ptr<GameObject>> templates_;
    // One live component: the weak reference owns the truth about whether it still exists;
    // the raw pointer lets a phase look at a component it will skip (most of a level's are
    // on switched-off objects) without taking a reference to it. A component copied by
    // Instantiate also knows the copy's root: while that root is switched off, so is the
    // component, and consecutive entries share the root, so the test stays in the cache.
    struct Registered {
        std::weak_ptr<Component> weak;
        Component* raw;
        std::weak_ptr<GameObject> root;  // none for components added one by one
        const GameObject* root_raw;
        std::shared_ptr<Component> lock() const { return weak.lock(); }
        bool expired() const { return weak.expired(); }
    };
    std::vector<Registered> components_;  // creation order
    std::vector<Ref<GameObject>> destroy_queue_;
    std::vector<Ref<GameObject>> flushing_;
    RenderSettings render_settings_;
    Engine* engine_;
};

}  // namespace tr
