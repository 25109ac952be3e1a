/*
 * Assembles the tunnel template: one object carrying the generators of the track, the obstacles
 * and the scenery. The track generator is added first because the other two hold a reference to
 * it. The pieces they place are built as templates along the way and handed over as prefab lists.
 */
#include "content/bonus_level_look.h"
#include "content/builders.h"
#include "content/track_templates.h"
#include "content/tunnel_texture.h"
#include "obstacles/placement_hooks.h"
#include "platform/scene.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"
#include "track/tunnel_generator.h"

namespace tr {

namespace {

std::vector<std::shared_ptr<Material>> BrickMaterials() {
    // The bonus column's bricks cycle through these, bottom to top: mid values, so that the
    // white labels (gold on whole multipliers) read on every one of them.
    const Vec4 colours[] = {{0.86f, 0.22f, 0.24f, 1}, {0.93f, 0.50f, 0.12f, 1},
                            {0.20f, 0.66f, 0.30f, 1}, {0.10f, 0.58f, 0.66f, 1},
                            {0.24f, 0.40f, 0.92f, 1}, {0.60f, 0.30f, 0.86f, 1}};
    std::vector<std::shared_ptr<Material>> out;
    for (const Vec4& c : colours) {
        // Each colour needs a Material of its own: one shared object would leave every brick in
        // the last colour.
        auto m = std::make_shared<Material>();
        m->name = "brick";
        m->color = c;
        out.push_back(m);
    }
    return out;
}

}  // namespace

GameObject& BuildTunnelTemplate(Scene& scene) {
    GameObject& tunnel = scene.CreateTemplate("Tunnel");
    auto surface = std::make_shared<Material>();
    surface->name = "tunnel";
    // Called without a style, so the template starts with the ordinary lanes.
    surface->texture = MakeTunnelTexture();
    surface->fadeBeforeFocus = false;  // the camera runs inside it

    TunnelGenerator& generator = tunnel.AddComponent<TunnelGenerator>();
    // One material serves ordinary segments, cross zones and the finish alike, since their looks
    // are bands of one texture.
    generator.Materials = {surface};
    generator.BrickMaterials = BrickMaterials();

    ObstacleGenerator& obstacles = tunnel.AddComponent<ObstacleGenerator>();
    obstacles.Tunnel = Ref<TunnelGenerator>(&generator);
    // Positions in these two lists are pattern numbers, so the builders' order must be kept.
    obstacles.ObjectPrefabs = BuildObstaclePatterns(scene);
    obstacles.RingPrefabs = BuildRingPatterns(scene);
    obstacles.CrossObjectPrefabs = {BuildCrossObjectTemplate(scene)};
    obstacles.WallPrefabs = {BuildWallTemplate(scene)};
    obstacles.FinishLinePrefabs = {BuildFinishLineTemplate(scene)};
    BindPlacementHooks(obstacles);

    SceneryGenerator& scenery = tunnel.AddComponent<SceneryGenerator>();
    scenery.Tunnel = Ref<TunnelGenerator>(&generator);
    scenery.BuildingPrefabs = BuildBuildingTemplates(scene);

    AddBonusLevelLook(tunnel);
    return tunnel;
}

}  // namespace tr
