#include "track/obstacle_generator.h"

#include <cassert>

#include "audio/spin_audio_controller.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "track/object_stream.h"
#include "track/tunnel_generator.h"

namespace tr {

void ObstacleGenerator::Start() {
    Tunnel = Ref<TunnelGenerator>(gameObject().GetComponent<TunnelGenerator>());
}

void ObstacleGenerator::RemapRefs(const CloneMap& map) {
    map.Remap(Tunnel);
    map.Remap(_FinishLineObject);
    for (TrackObj& record : TrackObjects) map.Remap(record.Object);
}

void ObstacleGenerator::GenerateObstacles(int level) {
    PlaceCourse(GenerateCourse(Tunnel->Layout(), level, Random::Global()));
}

void ObstacleGenerator::GenerateBonusObstacles() {
    PlaceCourse(GenerateBonusCourse(Tunnel->Layout(), Random::Global()));
}

GameObject& ObstacleGenerator::Place(const Ref<GameObject>& prefab, const CoursePlacement& where) {
    GameObject& copy = gameObject().scene()->Instantiate(*prefab, &gameObject());
    copy.transform().SetPosition(where.position);
    copy.transform().SetRotation(EulerToQuat(where.rotation));
    copy.SetActive(false);
    TrackObjects.push_back(TrackObj{where.distance, Ref<GameObject>(&copy)});
    placements_.push_back(where);
    return copy;
}

void ObstacleGenerator::PlaceCourse(const std::vector<CoursePlacement>& plan) {
    TrackObjects.clear();
    placements_.clear();
    _FinishLineObject.reset();
    // No growth while placing.
    TrackObjects.reserve(plan.size());
    placements_.reserve(plan.size());
    for (const CoursePlacement& where : plan) {
        const auto p = static_cast<size_t>(where.pattern);
        if (where.kind == Kind::Finish) {
            _FinishLineObject = Ref<GameObject>(&Place(FinishLinePrefabs.at(0), where));
            continue;
        }
        const std::vector<Ref<GameObject>>& prefabs = where.kind == Kind::Obstacle ? ObjectPrefabs
                                                      : where.kind == Kind::Rings  ? RingPrefabs
                                                      : where.kind == Kind::Wall
                                                          ? WallPrefabs
                                                          : CrossObjectPrefabs;
        GameObject& copy = Place(prefabs[p], where);
        GameObject* first = copy.transform().FirstChild();
        assert(first && "a placed course template needs a first child");
        Obstacle1Controller* controller = first->GetComponent<Obstacle1Controller>();
        assert(controller && "a placed course template's first child needs an Obstacle1Controller");
        controller->SetDistance(where.distance);
        if (where.kind == Kind::Wall) first->GetComponent<WallController>()->SetRings(where.rings);
    }
}

namespace {

// A placed course object's looping sound, if it has one, stops for good.
void ReleaseSpinAudio(GameObject& obj) {
    if (!obj.transform().FirstChild()) return;
    if (auto* spin = obj.GetComponent<SpinAudioController>()) spin->Release();
}

}  // namespace

void ObstacleGenerator::UpdateObjects(float distance) {
    StreamTrackObjects(TrackObjects, distance, kStreamWindow, *gameObject().scene(),
                       ReleaseSpinAudio);
}

void ObstacleGenerator::StopAllSpinAudio() {
    for (const TrackObj& record : TrackObjects)
        if (GameObject* obj = record.Object.get()) ReleaseSpinAudio(*obj);
}

}  // namespace tr
