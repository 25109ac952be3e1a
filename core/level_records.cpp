/*
 * Keeps the best won run of each level in memory and writes every new record through to the table.
 * Load must come before the first Offer, which compares against the map and numbers its records
 * from last_beaten_.
 */
#include "core/level_records.h"

#include <algorithm>
#include <climits>

namespace tr {

const std::vector<RowColumn>& LevelRecords::Columns() {
    static const std::vector<RowColumn> columns{{"rings"}, {"seconds", true}, {"beaten"}};
    return columns;
}

void LevelRecords::Load(const RowTable& table) {
    records_.clear();
    last_beaten_ = 0;
    for (const auto& [key, row] : table.Rows()) {
        if (row.size() != Columns().size() || key < 0 || key > INT_MAX) continue;
        // The negated test on the seconds also drops a NaN, which a plain "< 0" would let through.
        if (row[0] < 0 || row[0] > INT_MAX || !(row[1] >= 0) || row[2] < 0) continue;
        const LevelRecord r{static_cast<int>(row[0]), row[1], static_cast<long>(row[2])};
        records_[static_cast<int>(key)] = r;
        last_beaten_ = std::max(last_beaten_, r.beaten);
    }
}

std::optional<LevelRecord> LevelRecords::Get(int level) const {
    const auto it = records_.find(level);
    if (it == records_.end()) return std::nullopt;
    return it->second;
}

bool LevelRecords::Offer(int level, int rings, double seconds, RowTable& table) {
    // Against 30 rings in 41.5 s, another 30 in 41.5 is refused, while 30 in 40 or 31 in 90
    // replaces it. A refused run uses up no beaten number.
    if (const auto old = Get(level))
        if (rings < old->rings || (rings == old->rings && seconds >= old->seconds)) return false;
    const LevelRecord r{rings, seconds, ++last_beaten_};
    records_[level] = r;
    table.Put(level, {static_cast<double>(r.rings), r.seconds, static_cast<double>(r.beaten)});
    return true;
}

}  // namespace tr
