#pragma once
// A scene-wide singleton component: found on first use among the current scene's active
// objects (again if the cached one was destroyed), and its object is then kept alive across
// scene changes. Derive as `class X : public ComponentOf<X>, public SceneSingleton<X>`.
#include <cassert>

#include "platform/engine.h"
#include "platform/ref.h"

namespace tr {

template <class T>
class SceneSingleton {
  public:
    // A scene without one cannot run: the first use fails.
    static T& Instance() {
        if (!_Instance) {
            Scene& scene = Engine::Current().scene();
            T* found = scene.FindObjectOfType<T>();
            assert(found && "the scene has no such singleton");
            _Instance = Ref<T>(found);
            scene.KeepAlive(found->gameObject());
        }
        return *_Instance;
    }
    static bool Exists() {
        return _Instance ||
               (Engine::HasCurrent() && Engine::Current().scene().FindObjectOfType<T>());
    }

  protected:
    static inline Ref<T> _Instance;
};

}  // namespace tr
