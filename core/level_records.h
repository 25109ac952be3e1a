#pragma once
// The records of the levels won: for each level, the most rings carried over the finish and
// the time that run took (fewer seconds break a tie). Kept in the engine's records table, one
// row per level, apart from the saved game's keys:
//   records(level INTEGER PRIMARY KEY, rings INTEGER, seconds REAL, beaten INTEGER)
// `beaten` counts the records set, so the newest has the highest number.
#include <map>
#include <optional>
#include <vector>

#include "platform/row_table.h"

namespace tr {

struct LevelRecord {
    int rings = 0;
    double seconds = 0;
    long beaten = 0;  // order in which the records were set, from 1
};

class LevelRecords {
  public:
    // The records table's columns after the level, in order.
    static const std::vector<RowColumn>& Columns();

    // Reads every record of `table` (rows that make no sense are left out).
    void Load(const RowTable& table);
    std::optional<LevelRecord> Get(int level) const;
    // Keeps a won run of `level` if it beats the record (or there is none) and writes it to
    // `table`; whether it did.
    bool Offer(int level, int rings, double seconds, RowTable& table);
    const std::map<int, LevelRecord>& All() const { return records_; }

  private:
    std::map<int, LevelRecord> records_;
    long last_beaten_ = 0;
};

}  // namespace tr
