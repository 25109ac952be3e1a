/*
 * Places the buildings of a scenery plan under the tunnel object and streams them as the runner
 * advances. Generate draws from the global generator as it stands, so it has to run after the
 * course has made its draws. PlaceScenery records each copy, and UpdateObjects works from those
 * records.
 */
#include "track/scenery_generator.h"

#include "platform/random.h"
#include "platform/scene.h"
#include "track/object_stream.h"
#include "track/tunnel_generator.h"

namespace tr {

void SceneryGenerator::Start() {
    Tunnel = Ref<TunnelGenerator>(gameObject().GetComponent<TunnelGenerator>());
}

void SceneryGenerator::RemapRefs(const CloneMap& map) {
    map.Remap(Tunnel);
    for (TrackObj& record : TrackObjects) map.Remap(record.Object);
}

void SceneryGenerator::Generate(int /*level*/) {
    PlaceScenery(GenerateScenery(Tunnel->Layout(), static_cast<int>(BuildingPrefabs.size()),
                                 Random::Global()));
}

void SceneryGenerator::PlaceScenery(const std::vector<BuildingPlacement>& plan) {
    Scene& scene = *gameObject().scene();
    TrackObjects.clear();
    TrackObjects.reserve(plan.size());
    std::vector<MeshRenderer*> renderers;
    for (size_t i = 0; i < plan.size(); ++i) {
        const BuildingPlacement& where = plan[i];
        GameObject& building =
            scene.Instantiate(*BuildingPrefabs[static_cast<size_t>(where.model)], &gameObject());
        building.transform().SetPosition(where.position);
        building.transform().SetRotation(EulerToQuat(where.rotation));
        // Set on the child in local terms, so the quarter turn comes on top of the track rotation
        // given to the building.
        building.transform().FirstChild()->transform().SetLocalEulerAngles(
            Vec3(0, where.model_turn, 0));
        // At the lowest quality level every other building of each side is left out, the
        // two sides in turn, so both keep their rhythm at half the fill.
        if ((i / 2 + i % 2) % 2 == 1) {
            // Even i is a left building, odd i a right one: entries 1, 2, 5 and 6 come here, while
            // 0, 3, 4 and 7 do not.
            renderers.clear();
            building.GetComponentsInChildren(renderers);
            for (MeshRenderer* r : renderers) r->minQualityLevel = 1;
        }
        building.SetActive(false);
        TrackObjects.push_back(TrackObj{where.distance, Ref<GameObject>(&building)});
    }
}

void SceneryGenerator::UpdateObjects(float distance) {
    // No hook is passed, so buildings are destroyed without a callback.
    StreamTrackObjects(TrackObjects, distance, kStreamWindow, *gameObject().scene());
}

}  // namespace tr
