#include "track/obstacle_generator.h"

#include <cassert>

#include "audio/spin_audio_controller.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "track/track_data.h"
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

void ObstacleGenerator::BeginCourse() {
    TrackObjects.clear();
    placements_.clear();
    _FinishLineObject.reset();
    // Two records per slot at most, plus the finish line: no growth while placing.
    const size_t slots = static_cast<size_t>(Tunnel->MaxRunRingCount);
    TrackObjects.reserve(2 * slots + 1);
    placements_.reserve(2 * slots + 1);
}

GameObject& ObstacleGenerator::Place(const Ref<GameObject>& prefab, const Vec3& position,
                                     const Vec3& rotation, float d) {
    GameObject& copy = gameObject().scene()->Instantiate(*prefab, &gameObject());
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(EulerToQuat(rotation));
    GameObject* first = copy.transform().FirstChild();
    assert(first && "a placed course template needs a first child");
    Obstacle1Controller* controller = first->GetComponent<Obstacle1Controller>();
    assert(controller && "a placed course template's first child needs an Obstacle1Controller");
    controller->SetDistance(d);
    return copy;
}

void ObstacleGenerator::Record(GameObject& copy, float d, Placement what) {
    copy.SetActive(false);
    TrackObjects.push_back(TrackObj{d, Ref<GameObject>(&copy)});
    placements_.push_back(what);
}

void ObstacleGenerator::GenerateObstacles(int level) {
    const std::vector<const TrackObject*> obstacles = TrackData::GetObstaclesList(0, level);
    const std::vector<const TrackObject*> rings = TrackData::GetRingsList(0, level);
    BeginCourse();
    constexpr int R = TunnelGenerator::CrossRepeat;
    int coins = 0;
    ForEachSlot([&](int i, float d, const Vec3& position, const Vec3& rotation) {
        int kind = Random::Range(0, 2);  // 0: obstacle pattern, 1: ring pattern
        const std::vector<Ref<GameObject>>* prefabs;
        int p;
        if (kind == 1) {
            const int e = Random::Range(0, static_cast<int>(rings.size()));
            prefabs = &RingPrefabs;
            p = rings[static_cast<size_t>(e)]->Prefab;
        } else {
            const int e = Random::Range(0, static_cast<int>(obstacles.size()));
            prefabs = &ObjectPrefabs;
            p = obstacles[static_cast<size_t>(e)]->Prefab;
        }
        Kind what = kind == 1 ? Kind::Rings : Kind::Obstacle;

        const int m = i % R;
        if (m > R - 5) {
            if (m == R - 3 || m == R - 2) {
                prefabs = &CrossObjectPrefabs;  // kind keeps its draw: it still counts rings
                p = 0;
                what = Kind::Cross;
            } else {
                kind = 0;
                p = -1;
            }
        }

        if (i >= 3 && m != 0) {
            const bool wall = m == R - 5;
            if (wall) {
                prefabs = &WallPrefabs;
                p = 0;
                what = Kind::Wall;
            } else if (kind == 1) {
                coins += coin_counts[static_cast<size_t>(p)];
            }
            if (p >= 0) {
                GameObject& copy = Place((*prefabs)[static_cast<size_t>(p)], position, rotation, d);
                Placement placement{what, p, 0};
                if (what == Kind::Rings) placement.rings = coin_counts[static_cast<size_t>(p)];
                if (wall) {
                    const int cost = static_cast<int>(static_cast<float>(coins) * 0.5f);
                    copy.transform().FirstChild()->GetComponent<WallController>()->SetRings(cost);
                    placement.rings = cost;
                }
                Record(copy, d, placement);
            }
        }
    });
    PlaceFinishLine();
}

void ObstacleGenerator::GenerateBonusObstacles() {
    BeginCourse();
    constexpr int R = TunnelGenerator::CrossRepeat;
    ForEachSlot([&](int i, float d, const Vec3& position, const Vec3& rotation) {
        const int q = kBonusRingSet[static_cast<size_t>(Random::Range(0, 6))];
        const int m = i % R;
        if (i >= 3 && m > 0 && m <= R - 5) {
            Record(Place(ObjectPrefabs[3], position, rotation, d), d, {Kind::Obstacle, 3, 0});
            Record(Place(RingPrefabs[static_cast<size_t>(q)], position, rotation, d), d,
                   {Kind::Rings, q, coin_counts[static_cast<size_t>(q)]});
        }
    });
    PlaceFinishLine();
}

void ObstacleGenerator::ForEachSlot(
    const std::function<void(int, float, const Vec3&, const Vec3&)>& slot) {
    const TunnelGenerator& tunnel = *Tunnel;
    constexpr float L = TunnelGenerator::SegmentLength;
    const float limit = L * static_cast<float>(tunnel.MaxRunRingCount - 2);
    float d = 0;
    int i = 0;
    while (i < tunnel.MaxRunRingCount - 1) {
        const std::optional<Vec3> position = tunnel.GetTrackSegmentPositionAtDistance(d);
        if (!position) break;
        slot(i, d, *position, tunnel.GetTrackSegmentStartRotationAtDistance(d));
        d += L;
        if (d >= limit) break;
        i = i + 1;
    }
}

void ObstacleGenerator::PlaceFinishLine() {
    const TunnelGenerator& tunnel = *Tunnel;
    const float d = TunnelGenerator::SegmentLength * static_cast<float>(tunnel.MaxRunRingCount);
    GameObject& copy = gameObject().scene()->Instantiate(*FinishLinePrefabs.at(0), &gameObject());
    const Vec3 position = tunnel.GetTrackSegmentPositionAtDistance(d).value_or(Vec3(0));
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(EulerToQuat(tunnel.GetTrackSegmentRotationAtDistance(d)));
    Record(copy, d, {Kind::Finish, 0, 0});
    _FinishLineObject = Ref<GameObject>(&copy);
}

void ObstacleGenerator::UpdateObjects(float distance) {
    constexpr float L = TunnelGenerator::SegmentLength;
    Scene& scene = *gameObject().scene();
    for (const TrackObj& record : TrackObjects) {
        const float D = record.Distance;
        // Far ahead nothing can happen to a record, switched on or off: skip it before
        // touching the object (the handle test is the step's main cost).
        if (D >= distance + 1500) continue;
        GameObject* obj = record.Object.get();
        if (!obj) continue;
        if (obj->activeSelf()) {
            if (D < distance - 100) {
                if (obj->transform().FirstChild()) {
                    if (auto* spin = obj->GetComponent<SpinAudioController>()) spin->Release();
                }
                scene.Destroy(*obj);
            }
        } else if (D < distance + 1500 && D > distance - 2 * L) {
            obj->SetActive(true);
        }
    }
}

void ObstacleGenerator::StopAllSpinAudio() {
    for (const TrackObj& record : TrackObjects) {
        GameObject* obj = record.Object.get();
        if (!obj || !obj->transform().FirstChild()) continue;
        if (auto* spin = obj->GetComponent<SpinAudioController>()) spin->Release();
    }
}

}  // namespace tr
