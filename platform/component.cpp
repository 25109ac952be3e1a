#include "platform/component.h"

#include <cassert>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

// Here rather than inline in game_object.h: a source that calls it without that header
// would compile and then fail to link in optimised builds.
Transform& Component::transform() const { return gameObject().transform(); }

Scene& Component::scene() const {
    Scene* scene = gameObject().scene();
    assert(scene && "a template's component has no scene");
    return *scene;
}

Engine& Component::engine() const { return scene().engine(); }

}  // namespace tr
