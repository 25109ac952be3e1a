/*
 * Puts a course plan into the scene and keeps it in step with the runner. The two generate methods
 * plan from the tunnel's layout and hand over to PlaceCourse, which fills two parallel lists, the
 * stream records and their placements. UpdateObjects then works from the records alone, and the
 * optional hooks carry the effects on the game's own components.
 */
#include "track/obstacle_generator.h"

#include <cassert>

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
    // Draws from the global generator as it stands; nothing here seeds it.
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
    // Both lists grow together here, so the same index describes the same copy in each.
    TrackObjects.push_back(TrackObj{where.distance, Ref<GameObject>(&copy)});
    placements_.push_back(where);
    return copy;
}

void ObstacleGenerator::PlaceCourse(const std::vector<CoursePlacement>& plan) {
    // Drops the records only; copies placed earlier are not destroyed here.
    TrackObjects.clear();
    placements_.clear();
    _FinishLineObject.reset();
    // No growth while placing.
    TrackObjects.reserve(plan.size());
    placements_.reserve(plan.size());
    for (const CoursePlacement& where : plan) {
        const auto p = static_cast<size_t>(where.pattern);
        // Handled before the template lookup: the finish line needs no first child and is not
        // passed to OnPlaced.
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
        if (first && OnPlaced) OnPlaced(*first, where);
    }
}

void ObstacleGenerator::UpdateObjects(float distance) {
    // With the runner at 1000, a switched-off object at 2400 comes on, one at 2500 waits, and a
    // live one at 899 is released and destroyed.
    StreamTrackObjects(TrackObjects, distance, kStreamWindow, *gameObject().scene(),
                       [this](GameObject& obj) { Release(obj); });
}

void ObstacleGenerator::StopAllSpinAudio() {
    // Destroyed copies give a null handle and are skipped. The records stay, so streaming may
    // release the same copy again later.
    for (const TrackObj& record : TrackObjects)
        if (GameObject* obj = record.Object.get()) Release(*obj);
}

void ObstacleGenerator::Release(GameObject& obj) const {
    if (obj.transform().FirstChild() && OnReleased) OnReleased(obj);
}

}  // namespace tr
