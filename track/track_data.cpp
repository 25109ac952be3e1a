/*
 * Keeps both pattern tables as function-local statics and filters them by difficulty through
 * Select. The lists handed out hold pointers into those tables, so the tables must stay unmodified
 * once built. A caller owns its list but not the entries.
 */
#include "track/track_data.h"

#include <algorithm>

namespace tr {

namespace {

std::vector<const TrackObject*> Select(const std::vector<TrackObject>& catalogue, int start_diff,
                                       int end_diff) {
    // No entry is harder than the hardest one: the walk stops there, whatever the level.
    int hardest = start_diff - 1;
    // Starting one below start_diff leaves the walk empty when the catalogue has nothing that
    // hard. The cap also bounds the loop when end_diff is huge.
    for (const TrackObject& entry : catalogue) hardest = std::max(hardest, entry.Difficulty);
    std::vector<const TrackObject*> out;
    // One catalogue pass per difficulty keeps table order within a group: obstacles 3 to 5 give
    // patterns 3, 9, 4, 5.
    for (int d = start_diff; d <= std::min(end_diff, hardest); ++d)
        for (const TrackObject& entry : catalogue)
            if (entry.Difficulty == d) out.push_back(&entry);
    return out;
}

}  // namespace

const std::vector<TrackObject>& TrackData::TrackObstacles() {
    static const std::vector<TrackObject> list = [] {
        const std::vector<int> exclusions{12, 13, 14};
        // (pattern, difficulty): each pattern's number equals its position.
        const int difficulty[25] = {0,  1,  2,  3,  4,  5,  6,  15, 20, 3,  9,  11, 15,
                                    16, 21, 14, 16, 17, 19, 21, 23, 25, 27, 29, 31};
        std::vector<TrackObject> v;
        v.reserve(25);
        for (int i = 0; i < 25; ++i) {
            std::optional<std::vector<int>> next;
            if (i >= 12 && i <= 14) next = exclusions;  // three separate lists
            v.emplace_back(i, difficulty[i], std::move(next));
        }
        return v;
    }();
    return list;
}

const std::vector<TrackObject>& TrackData::TrackRings() {
    static const std::vector<TrackObject> list = [] {
        // Positions are not in difficulty order: a query for 3 to 4 gives patterns 8, 9, 4.
        const int difficulty[12] = {0, 0, 1, 2, 4, 5, 6, 14, 3, 3, 7, 8};
        std::vector<TrackObject> v;
        v.reserve(12);
        for (int i = 0; i < 12; ++i) v.emplace_back(i, difficulty[i], std::nullopt);
        return v;
    }();
    return list;
}

std::vector<const TrackObject*> TrackData::GetObstaclesList(int start_diff, int end_diff) {
    return Select(TrackObstacles(), start_diff, end_diff);
}

std::vector<const TrackObject*> TrackData::GetRingsList(int start_diff, int end_diff) {
    return Select(TrackRings(), start_diff, end_diff);
}

}  // namespace tr
