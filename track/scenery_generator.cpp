#include "track/scenery_generator.h"

#include "platform/random.h"
#include "platform/scene.h"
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
    constexpr float L = TunnelGenerator::SegmentLength;
    constexpr int R = TunnelGenerator::CrossRepeat;
    const TunnelGenerator& tunnel = *Tunnel;
    Scene& scene = *gameObject().scene();
    TrackObjects.clear();
    TrackObjects.reserve(2 * static_cast<size_t>(tunnel.RingCount));
    const int count = static_cast<int>(BuildingPrefabs.size());
    float d = 0;
    for (int i = 0; i < tunnel.RingCount - 1; ++i, d += L) {
        const std::optional<Vec3> position = tunnel.GetTrackSegmentPositionAtDistance(d);
        if (!position) break;
        const Vec3 rotation = tunnel.GetTrackSegmentRotationAtDistance(d);
        if (i % R >= R - 4) continue;  // no buildings beside the wall and the cross zone

        const int a = Random::Range(0, count);
        GameObject& left =
            scene.Instantiate(*BuildingPrefabs[static_cast<size_t>(a)], &gameObject());
        const int b = Random::Range(0, count);
        GameObject& right =
            scene.Instantiate(*BuildingPrefabs[static_cast<size_t>(b)], &gameObject());

        const Mat3 m = EulerMatrix(rotation);
        const Quat turn = EulerToQuat(rotation);
        left.transform().SetPosition(*position + m * Vec3(-kSideOffset, 0, 0));
        left.transform().SetRotation(turn);
        left.transform().FirstChild()->transform().SetLocalEulerAngles(Vec3(0, -90, 0));
        right.transform().SetPosition(*position + m * Vec3(kSideOffset, 0, 0));
        right.transform().SetRotation(turn);
        right.transform().FirstChild()->transform().SetLocalEulerAngles(Vec3(0, 90, 0));

        left.SetActive(false);
        TrackObjects.push_back(TrackObj{d, Ref<GameObject>(&left)});
        right.SetActive(false);
        TrackObjects.push_back(TrackObj{d, Ref<GameObject>(&right)});
    }
}

void SceneryGenerator::UpdateObjects(float distance) {
    constexpr float L = TunnelGenerator::SegmentLength;
    Scene& scene = *gameObject().scene();
    for (const TrackObj& record : TrackObjects) {
        const float D = record.Distance;
        if (D >= distance + 15 * L) continue;  // far ahead: nothing can happen to it
        GameObject* building = record.Object.get();
        if (!building) continue;
        if (building->activeSelf()) {
            if (D < distance - 2 * L) scene.Destroy(*building);
        } else if (D > distance - L && D < distance + 15 * L) {
            building->SetActive(true);
        }
    }
}

}  // namespace tr
