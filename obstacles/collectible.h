#pragma once
// A pick-up on the track (a ring, a gold nugget): when the runner touches it, it hides its
// mesh and shadow, plays its pick-up effect scaled to its size, credits the runner ("coin"
// 1 ring, "gold" 5) and, once the effect is over, disposes of itself. It does not look at
// the game state: the runner's own contact handling decides about sounds.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace tr {

class GameObject;
class ParticleSystem;

class Collectible : public ComponentOf<Collectible> {
  public:
    // An event with the collectible's object as its argument; listeners run synchronously.
    class CallbackFunction {
      public:
        void AddListener(std::function<void(GameObject&)> listener) {
            listeners_.push_back(std::move(listener));
        }
        void Invoke(GameObject& obj) const {
            for (const auto& l : listeners_) l(obj);
        }

      private:
        std::vector<std::function<void(GameObject&)>> listeners_;
    };

    // Set in the template.
    Ref<GameObject> MeshObject;    // required
    Ref<GameObject> ShadowObject;  // optional
    bool PlaySounds = true;        // nothing reads it
    bool PlayParticles = true;
    Ref<ParticleSystem> PickupEffect;          // optional
    std::vector<std::string> CollideWithTags;  // empty: any object
    bool IgnoreCollisions = false;
    bool DestroyOnCollected = false;

    CallbackFunction OnCollected;
    CallbackFunction OnRestored;
    CallbackFunction OnDestroyed;

    void Collect();
    void Restore();
    bool IsCollected() const { return bCollected; }
    bool WasDestroyed() const { return bWasDestroyed; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnDestroy() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    bool bWasDestroyed = false;
    bool bCollected = false;
    bool bShadowWasActive = false;
};

}  // namespace tr
