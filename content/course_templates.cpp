/*
 * Builds the template objects for the course: obstacle patterns, ring patterns, the wall, the
 * cross, the finish line and buildings. Each builder makes its roots in the given scene and hands
 * back references to them. CourseRoot supplies the layout that the patterns and the cross share, a
 * root whose first child carries the controller, and the pattern builders then reach that child
 * through FirstChild.
 */
#include "content/track_templates.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "platform/scene.h"
#include "track/obstacle_generator.h"

namespace tr {

namespace {

GameObject& CourseRoot(Scene& scene, const std::string& name) {
    GameObject& root = scene.CreateTemplate(name);
    root.AddChild("Body").AddComponent<Obstacle1Controller>();
    return root;
}

}  // namespace

TemplateList BuildObstaclePatterns(Scene& scene) {
    TemplateList out;
    for (int i = 0; i < 25; ++i) {
        GameObject& root = CourseRoot(scene, "Obstacle" + std::to_string(i));
        // FirstChild is the Body that CourseRoot has just added, so the block hangs under the
        // controller's object and not under the root.
        root.transform().FirstChild()->AddChild("Block");
        out.emplace_back(&root);
    }
    return out;
}

TemplateList BuildRingPatterns(Scene& scene) {
    TemplateList out;
    for (int i = 0; i < 12; ++i) {
        GameObject& root = CourseRoot(scene, "Rings" + std::to_string(i));
        // The index i runs from 0 to 11, so coin_counts needs at least 12 entries; an entry of 0
        // leaves a Body with no rings.
        for (int k = 0; k < ObstacleGenerator::coin_counts[static_cast<size_t>(i)]; ++k)
            root.transform().FirstChild()->AddChild("Ring").SetTag("coin");
        out.emplace_back(&root);
    }
    return out;
}

Ref<GameObject> BuildWallTemplate(Scene& scene) {
    GameObject& root = scene.CreateTemplate("Wall");
    GameObject& body = root.AddChild("Body");
    body.AddComponent<Obstacle1Controller>();
    WallController& wall = body.AddComponent<WallController>();
    body.AddChild("Contact").SetTag("wall");
    // The controller keeps a reference to a label under its own Body, so the two belong to the
    // same template.
    wall.Text = Ref<TextLabel>(&body.AddChild("Label").AddComponent<TextLabel>());
    return Ref<GameObject>(&root);
}

Ref<GameObject> BuildCrossObjectTemplate(Scene& scene) {
    return Ref<GameObject>(&CourseRoot(scene, "Cross"));
}

Ref<GameObject> BuildFinishLineTemplate(Scene& scene) {
    GameObject& root = scene.CreateTemplate("FinishLine");
    root.AddChild("Gate");
    return Ref<GameObject>(&root);
}

TemplateList BuildBuildingTemplates(Scene& scene) {
    TemplateList out;
    for (int i = 0; i < 3; ++i) {
        GameObject& root = scene.CreateTemplate("Building" + std::to_string(i));
        root.AddChild("Model");
        out.emplace_back(&root);
    }
    return out;
}

}  // namespace tr
