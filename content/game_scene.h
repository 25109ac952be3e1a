#pragma once
// Builds the game's scene: the application object with the game manager, the menu
// controller, the runner, the cameras and light, the sound player and the templates.
namespace tr {

class Engine;

void BuildGameScene(Engine& engine);

}  // namespace tr
