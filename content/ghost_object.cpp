// The ghost: a second figure of the runner, in one pale see-through material, that a kept
// run moves (runner/ghost_runner.h). It is hidden until a level with a kept run starts, has
// no collider, effects or sounds, and casts no shadow.
#include <memory>
#include <vector>

#include "content/builders.h"
#include "platform/mesh.h"
#include "platform/scene.h"
#include "runner/ghost_runner.h"
#include "runner/player_controller.h"

namespace tr {

GameObject& BuildGhost(Scene& scene, GameObject& runner) {
    GameObject& ghost = scene.CreateObject("Ghost");
    ghost.transform().SetLocalScale(runner.transform().localScale());
    GhostRunner& mover = ghost.AddComponent<GhostRunner>();
    const PlayerController* player = runner.GetComponent<PlayerController>();
    if (player && !player->PlayerModels.empty() && player->PlayerModels[0]) {
        // The first skin's figure, placed on the object as the runner wears its skins.
        GameObject& model = scene.Instantiate(*player->PlayerModels[0], &ghost);
        model.transform().SetLocalPosition(Vec3(0, -0.46f, 0));
        auto look = std::make_shared<Material>();
        look->name = "Ghost";
        look->color = {0.75f, 0.9f, 1.0f, 0.5f};
        look->emission = {0.3f, 0.42f, 0.55f};  // a glow, so it shows on the dark tunnel
        look->blend = BlendMode::Alpha;
        look->fadeBeforeFocus = false;  // already see-through
        std::vector<MeshRenderer*> parts;
        model.GetComponentsInChildren(parts);
        for (MeshRenderer* part : parts) {
            for (auto& material : part->materials) material = look;
            part->castShadows = false;
        }
        mover.Model = Ref<GameObject>(&model);
    }
    ghost.SetActive(false);
    return ghost;
}

}  // namespace tr
