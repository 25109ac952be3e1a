#include "platform/component.h"

#include <cassert>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

Scene& Component::scene() const {
    Scene* scene = gameObject().scene();
    assert(scene && "a template's component has no scene");
    return *scene;
}

Engine& Component::engine() const { return scene().engine(); }

}  // namespace tr
