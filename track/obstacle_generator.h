#pragma once
// The course generator on the tunnel object: places a level's course plan (obstacle and
// ring patterns, walls, cross objects and the finish line, see track/course_plan.h) along
// the track, and streams the placed objects in and out around the runner.
//
// Everything is created switched off; UpdateObjects switches objects on from 250 behind to
// 1500 ahead of the runner and destroys them once the runner is more than 100 past.
// Instantiating a template draws nothing from the random generator, so placing a plan
// leaves the sequence where planning left it.
#include <array>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "track/course_plan.h"
#include "track/object_stream.h"
#include "track/track_obj.h"

namespace tr {

class TunnelGenerator;

class ObstacleGenerator : public ComponentOf<ObstacleGenerator> {
  public:
    using TrackObj = tr::TrackObj;
    using TrackObstacle = tr::TrackObstacle;

    // What a placed record is.
    using Kind = CourseKind;
    using Placement = CoursePlacement;

    // Rings in each ring pattern, by pattern number.
    static constexpr std::array<int, 12> coin_counts = kCoinCounts;
    // On from 250 behind to 1500 ahead of the runner, destroyed once more than 100 behind.
    static constexpr StreamWindow kStreamWindow{2 * kSegmentLength, 1500, 100};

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

    // What placing and streaming do to the game's own components on a copy, bound by the
    // tunnel template: the track knows no obstacle. OnPlaced gets a placed course copy's
    // first child (its distance, a wall's rings); OnReleased gets a copy that has a first
    // child, just before the streaming destroys it and for every copy at StopAllSpinAudio
    // (its looping sound is let go for good).
    std::function<void(GameObject& first_child, const CoursePlacement& where)> OnPlaced;
    std::function<void(GameObject& copy)> OnReleased;

    // Plan the course (drawing from the random generator) and place it.
    void GenerateObstacles(int level);
    void GenerateBonusObstacles();
    // Copies the templates of a plan under the tunnel object, switched off, in plan order.
    void PlaceCourse(const std::vector<CoursePlacement>& plan);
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
    // Hands a copy with a first child to OnReleased.
    void Release(GameObject& obj) const;
    // Copies a template under the tunnel object at a placement, switched off, and records it.
    GameObject& Place(const Ref<GameObject>& prefab, const CoursePlacement& where);

    std::vector<TrackObstacle> TrackObstacles;  // never filled
    Ref<GameObject> _FinishLineObject;
    std::vector<TrackObj> TrackObjects;
    std::vector<Placement> placements_;
};

}  // namespace tr
