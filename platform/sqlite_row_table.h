#pragma once
// A RowTable in an SQLite database file of its own: one table, a whole-number key column
// (the primary key) and the given columns, each INTEGER or REAL and NOT NULL. The names come
// from the code, never from data; every value is bound.
//
// Opening never fails the game, and each trouble gets one warning:
// - a file that is not a readable database, or whose table has other columns than these, is
//   renamed aside ("<file>.corrupt-<UTC time>") and a fresh one is made;
// - a row whose values are not numbers of the column's type is skipped;
// - when the file cannot be opened or written, the rows are kept in memory for the session.
#include <string>
#include <vector>

#include "platform/row_table.h"

struct sqlite3;

namespace tr {

class SqliteRowTable : public RowTable {
  public:
    SqliteRowTable(std::string path, std::string table, std::string key_column,
                   std::vector<RowColumn> columns);
    ~SqliteRowTable() override;
    SqliteRowTable(const SqliteRowTable&) = delete;
    SqliteRowTable& operator=(const SqliteRowTable&) = delete;

    std::map<int64_t, Row> Rows() const override;
    void Put(int64_t key, const Row& row) override;

    // False when rows go to memory only.
    bool persistent() const { return db_ != nullptr; }
    // Where a damaged or foreign file was moved, or empty.
    const std::string& movedAside() const { return moved_aside_; }

  private:
    enum class Opened { Ok, Damaged, Unusable };
    Opened Open();
    bool MoveAside(const std::string& why);
    void Close();
    void StopWriting(const std::string& why);
    std::string Layout() const;  // the columns as pragma_table_info lists them

    std::string path_, table_, key_column_;
    std::vector<RowColumn> columns_;
    std::string moved_aside_;
    sqlite3* db_ = nullptr;
    MemoryRowTable memory_;  // every row read and written: the fallback's contents too
};

}  // namespace tr
