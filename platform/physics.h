#pragma once
// Trigger contacts: found once per physics step, handed out as events after it.
namespace tr {

class Scene;

class Physics {
public:
    // Finds the contacts that began in this step and delivers them through
    // Scene::DeliverTrigger, checking that both objects still exist.
    void Step(Scene& scene);
};

}  // namespace tr
