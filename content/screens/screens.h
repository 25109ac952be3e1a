#pragma once
// The screens of the "UI" object, one builder (and one file) each: layout, which handler each
// button calls, and what the keyboard and a gamepad do there. Each builder adds its screen
// under `ui` and hands the menu controller the references it needs. They are called in
// drawing order: later screens lie on top.
namespace tr {

class GameObject;
class Scene;
class UIController;

void BuildMainMenu(GameObject& ui, UIController& c);
void BuildLevelSelect(GameObject& ui, UIController& c);
void BuildHud(GameObject& ui, UIController& c);  // with the pause panel and tutorial hints
void BuildRoundOver(GameObject& ui, UIController& c);
void BuildSkinShop(GameObject& ui, UIController& c);
void BuildSettings(GameObject& ui, UIController& c);
void BuildMessagePanels(GameObject& ui, UIController& c);  // message, instructions, error label
// The ring balance in the top right corner, over every screen.
void BuildBalance(GameObject& ui, UIController& c);
// The skin shop's stage: the model holder, its camera, and the flying ring icon template.
void BuildSkinStage(Scene& scene, UIController& c);

}  // namespace tr
