#pragma once
// The application object: the one scene-wide component through which every other
// component reaches the game manager and the menu controller. It fixes the application
// settings at creation, owns the input-block timer (touch input is ignored while it is
// above 0; it counts down in physics-step time) and forwards the menus' two flow commands.
#include <string>

#include "platform/component.h"
#include "platform/scene_singleton.h"

namespace tr {

class GameManager;
class UIController;

class Archon : public ComponentOf<Archon>, public SceneSingleton<Archon> {
  public:
    // Instance and Exists come from SceneSingleton: the application object of the scene.

    // Cached lookups: the game manager on this object, the menu controller on "UI".
    tr::GameManager& GameManager();
    tr::UIController& UIController();

    static void Log(const std::string& s);
    void BlockInput(float time) { InputBlockTimer = time; }
    bool IsInputBlocked() const { return InputBlockTimer > 0; }
    void StartGame(int level);
    void NextRound();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Seconds of physics time during which touch input stays blocked. Blocked from the start
    // until the first level start sets it lower.
    float InputBlockTimer = 1000000000.0f;

  private:
    Ref<tr::GameManager> _GameManager;
    Ref<tr::UIController> _UIController;
};

}  // namespace tr
