#pragma once
// A small persistent table of rows of numbers under a whole-number key, kept beside the
// key-value store and apart from it: what the game keeps per key (one row each) is read once
// and written row by row, each write durable on its own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tr {

// One column of a table's layout.
struct RowColumn {
    std::string name;
    bool real = false;  // REAL, else INTEGER
};

class RowTable {
  public:
    using Row = std::vector<double>;  // one value per column, in the table's column order

    virtual ~RowTable() = default;
    // Every row, by key.
    virtual std::map<int64_t, Row> Rows() const = 0;
    // Writes (or replaces) the row under `key`; it must have one value per column.
    virtual void Put(int64_t key, const Row& row) = 0;
};

// In memory only: for tests, and the fallback when no file can be written.
class MemoryRowTable : public RowTable {
  public:
    std::map<int64_t, Row> Rows() const override { return rows_; }
    void Put(int64_t key, const Row& row) override { rows_[key] = row; }

  private:
    std::map<int64_t, Row> rows_;
};

}  // namespace tr
