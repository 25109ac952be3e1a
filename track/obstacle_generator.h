#pragma once
// The course generator on the tunnel object: places a level's obstacle and ring patterns,
// walls, cross objects and the finish line along the track, and streams them in and out
// around the runner.
//
// An ordinary level gets one slot per segment start: a pattern drawn from the catalogue
// (two draws per visited slot, kind then entry, even where the slot stays empty), a wall
// before each block's cross zone showing half the rings counted so far, cross objects in
// the zone. A bonus level gets obstacle pattern 3 and a random ring pattern side by side at
// every ordinary slot (one draw per slot). Everything is created switched off; UpdateObjects
// switches objects on from 250 behind to 1500 ahead of the runner and destroys them once the
// runner is more than 100 past.
#include <array>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "track/track_obj.h"

namespace tr {

class TunnelGenerator;

class ObstacleGenerator : public ComponentOf<ObstacleGenerator> {
  public:
    using TrackObj = tr::TrackObj;
    using TrackObstacle = tr::TrackObstacle;

    // What a placed record is, for the designers' printout.
    enum class Kind { Obstacle, Rings, Wall, Cross, Finish };
    struct Placement {
        Kind kind = Kind::Obstacle;
        int pattern = 0;  // index into the kind's template list
        int rings = 0;    // a wall's number, a ring pattern's ring count, else 0
    };

    // Rings in each ring pattern, by pattern number.
    static constexpr std::array<int, 12> coin_counts{3, 4, 4, 4, 4, 4, 3, 4, 4, 4, 5, 8};
    // Ring patterns of the bonus course, drawn by position.
    static constexpr std::array<int, 6> kBonusRingSet{0, 1, 3, 8, 9, 10};

    // Set by the template (Tunnel is used before the first frame).
    Ref<TunnelGenerator> Tunnel;
    std::vector<Ref<GameObject>> ObjectPrefabs;        // obstacle patterns, at least 25
    std::vector<Ref<GameObject>> CrossObjectPrefabs;   // entry 0: the cross object
    std::vector<Ref<GameObject>> RingPrefabs;          // ring patterns, at least 12
    std::vector<Ref<GameObject>> FinishLinePrefabs;    // entry 0: the finish line
    std::vector<Ref<GameObject>> HealthPickupPrefabs;  // unread
    std::vector<Ref<GameObject>> ScreenPrefabs;        // unread
    std::vector<Ref<GameObject>> BuildingPrefabs;      // unread (the scenery has its own)
    std::vector<Ref<GameObject>> WallPrefabs;          // entry 0: the wall

    void GenerateObstacles(int level);
    void GenerateBonusObstacles();
    // One streaming step for the runner's track distance. Allocates nothing.
    void UpdateObjects(float distance);
    // Releases the looping sound of every placed object that still exists.
    void StopAllSpinAudio();

    Ref<GameObject> FinishLineObject() const { return _FinishLineObject; }
    const std::vector<TrackObj>& GetTrackObjects() const { return TrackObjects; }
    // Parallel to GetTrackObjects: what each record is.
    const std::vector<Placement>& GetPlacements() const { return placements_; }

    void Start() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    void BeginCourse();
    // Copies a template under the tunnel object at a slot, switched off; tells the first
    // child's Obstacle1Controller its distance. Returns the copy's root.
    GameObject& Place(const Ref<GameObject>& prefab, const Vec3& position, const Vec3& rotation,
                      float d);
    void Record(GameObject& copy, float d, Placement what);
    void PlaceFinishLine();
    // The slot walk both courses share: slot i at segment start d, i = 0 … n − 3, with the
    // track position and segment rotation there.
    void ForEachSlot(const std::function<void(int i, float d, const Vec3& position,
                                              const Vec3& rotation)>& slot);

    std::vector<TrackObstacle> TrackObstacles;  // never filled
    Ref<GameObject> _FinishLineObject;
    std::vector<TrackObj> TrackObjects;
    std::vector<Placement> placements_;
};

}  // namespace tr
