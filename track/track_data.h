#pragma once
// The fixed catalogue of obstacle and ring patterns. A pattern is known by its number (an
// index into the course generator's template lists) and the lowest level it may appear on.
// The order of the entries is part of every level's layout: the course generator draws a
// position in the selected list.
#include <optional>
#include <vector>

namespace tr {

struct TrackObject {
    TrackObject(int prefab, int difficulty, std::optional<std::vector<int>> next_exclusions)
        : Prefab(prefab), Difficulty(difficulty), NextExclusions(std::move(next_exclusions)) {}
    int Prefab;                                      // pattern number
    int Difficulty;                                  // lowest level (0-based) it appears on
    std::optional<std::vector<int>> NextExclusions;  // patterns not meant to follow; unread
};

class TrackData {
  public:
    // The catalogues, built on first use.
    static const std::vector<TrackObject>& TrackObstacles();
    static const std::vector<TrackObject>& TrackRings();

    // Entries with start_diff <= Difficulty <= end_diff, grouped by ascending difficulty,
    // catalogue order within one difficulty. A new list of the shared entries.
    static std::vector<const TrackObject*> GetObstaclesList(int start_diff, int end_diff);
    static std::vector<const TrackObject*> GetRingsList(int start_diff, int end_diff);

  private:
    static constexpr int O1 = 2, O2 = 7, O3 = 100, I1 = 2, I2 = 7, I3 = 100;  // unread
};

}  // namespace tr
