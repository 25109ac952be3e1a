#pragma once
// The key-value store in an SQLite database file: table "kv" (key TEXT PRIMARY KEY,
// value INTEGER). Every statement binds its values; keys never become SQL text.
//
// Opening never fails the game, and each trouble gets one warning:
// - a file that is not a readable database, or one whose tables are not this store's, is
//   renamed aside ("<file>.corrupt-<UTC time>") and a fresh one is made;
// - a database that can be read but not written (read-only file or folder) is read, and
//   what the game writes is kept in memory for the session;
// - when no database can be opened at all, the store keeps its values in memory.
// A stored value that is not a 32-bit integer (text, real, blob, or too large) reads as
// absent, with one warning naming the key and the value as it is stored.
// A write waits up to kBusyTimeoutMs for another game sharing the file.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tr {

class SqliteStore : public KeyValueStore {
  public:
    static constexpr int kBusyTimeoutMs = 2000;

    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
    void SetInt(const std::string& key, int32_t value) override;
    void BeginBatch() override;
    void CommitBatch() override;

    // False when writes go to memory only (nothing could be opened, or it is read-only).
    bool persistent() const { return db_ != nullptr && !read_only_; }
    const std::string& path() const { return path_; }
    // Where a damaged or foreign file was moved, or empty.
    const std::string& movedAside() const { return moved_aside_; }

  private:
    enum class Opened { Ok, ReadOnly, Damaged, ForeignLayout, Unusable };
    Opened Open();
    bool HasForeignLayout();
    bool CanWrite();
    bool MoveAside(const std::string& why);
    void CloseDb();
    bool Exec(const char* sql);
    void StopWriting(const std::string& why);
    // The stored value, if it is a 32-bit integer; warns once per key when it is not.
    std::optional<int32_t> Lookup(const std::string& key) const;

    std::string path_;
    std::string moved_aside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    int batch_depth_ = 0;
    bool read_only_ = false;  // the database is read, writes stay in memory
    bool batch_failed_ = false;
    MemoryStore memory_;  // this session's writes: the fallback, and over a read-only file
    mutable std::set<std::string> warned_;
};

}  // namespace tr
