#pragma once
// The key-value store in an SQLite database file: table "kv" (key TEXT PRIMARY KEY,
// value INTEGER). Every statement binds its values; keys never become SQL text.
//
// Opening never fails the game: a file that is not a readable database is renamed aside
// ("<file>.corrupt-<UTC time>") with a warning and a fresh one is made; when no database
// can be written at all, the store keeps its values in memory, with a warning.
#include <memory>
#include <string>

#include "platform/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tr {

class SqliteStore : public KeyValueStore {
  public:
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
    void SetInt(const std::string& key, int32_t value) override;
    void BeginBatch() override;
    void CommitBatch() override;

    // False when the store fell back to memory.
    bool persistent() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // Where a corrupt file was moved, or empty.
    const std::string& movedAside() const { return moved_aside_; }

  private:
    // False if the file cannot serve; `corrupt` tells a damaged file from an unwritable one.
    bool Open(bool& corrupt);
    void CloseDb();
    bool Exec(const char* sql);
    void FallBackToMemory(const std::string& why);

    std::string path_;
    std::string moved_aside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    int batch_depth_ = 0;
    MemoryStore memory_;  // the fallback
};

}  // namespace tr
