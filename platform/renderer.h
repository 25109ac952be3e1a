#pragma once
// Draws the scene; the engine calls it as the last phase of a tick.
namespace tr {

class Scene;

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
};

}  // namespace tr
