#pragma once
// The scene's parts, one builder each (one file each).
namespace tr {

class Camera;
class GameObject;
class Scene;

// The tunnel template: TunnelGenerator, ObstacleGenerator and SceneryGenerator with their
// template lists.
GameObject& BuildTunnelTemplate(Scene& scene);
// The runner object with its effects and templates; placed in the live scene.
GameObject& BuildRunner(Scene& scene);
// The ghost of a kept run, hidden, with a see-through copy of the runner's first figure.
GameObject& BuildGhost(Scene& scene, GameObject& runner);
// The sound player object with its clips.
GameObject& BuildAudio(Scene& scene);
// The menu controller on the object named "UI".
GameObject& BuildUI(Scene& scene);
// The main camera (returned) and the sun.
Camera& BuildCamerasAndLight(Scene& scene);

}  // namespace tr
