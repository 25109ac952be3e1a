// The cross object inside each cross zone and the finish line.
#include "content/shapes.h"
#include "content/track_templates.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace tr {

Ref<GameObject> BuildCrossObjectTemplate(Scene& scene) {
    // Two bars crossing on the wide tunnel's axis, leaving the bottom quarter open.
    GameObject& root = scene.CreateTemplate("Cross");
    GameObject& body = root.AddChild("Body");
    body.AddComponent<Obstacle1Controller>();
    const auto box = shapes::Box();
    const auto steel = shapes::Colour("cross", {0.90f, 0.90f, 0.25f, 1});
    for (float turn : {45.0f, -45.0f}) {
        shapes::AddMeshChild(body, "Bar", box, steel, Vec3(0, 0, 60), Vec3(0, 0, turn),
                             Vec3(190, 8, 8))
            .AddComponent<BoxCollider>();
    }
    shapes::AddMeshChild(body, "Hub", shapes::Cylinder(), steel, Vec3(0, 0, 60), Vec3(90, 0, 0),
                         Vec3(16, 10, 16));
    return Ref<GameObject>(&root);
}

Ref<GameObject> BuildFinishLineTemplate(Scene& scene) {
    // A gate over the track: local +y towards the ceiling, +z along the track. The win
    // sequence stacks its bonus bricks on this object.
    GameObject& root = scene.CreateTemplate("FinishLine");
    GameObject& gate = root.AddChild("Gate");
    const auto box = shapes::Box();
    const auto white = shapes::Colour("finish_white", {0.95f, 0.95f, 0.95f, 1});
    const auto black = shapes::Colour("finish_black", {0.08f, 0.08f, 0.08f, 1});
    for (float x : {-44.0f, 44.0f})
        shapes::AddMeshChild(gate, "Post", box, white, Vec3(x, -10, 0), Vec3(0), Vec3(5, 80, 5));
    shapes::AddMeshChild(gate, "Beam", box, white, Vec3(0, 30, 0), Vec3(0), Vec3(93, 6, 5));
    // A chequered strip across the floor.
    for (int i = 0; i < 10; ++i) {
        const float theta = -67.5f + 15.0f * static_cast<float>(i);
        for (int row = 0; row < 2; ++row)
            shapes::AddMeshChild(gate, "Tile", box, (i + row) % 2 ? black : white,
                                 OnWall(theta, kFloor - 0.5f, 6.0f * static_cast<float>(row)),
                                 Vec3(0, 0, theta), Vec3(13, 1, 6));
    }
    return Ref<GameObject>(&root);
}

}  // namespace tr
