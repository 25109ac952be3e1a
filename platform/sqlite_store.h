#pragma once
// The key-value store in an SQLite database file: table "kv" (key TEXT PRIMARY KEY,
// value INTEGER). Every statement binds its values; keys never become SQL text.
//
// One writer per saved game: the store that holds an exclusive lock on "<file>.lock" (flock,
// let go by the system however the process ends) is the file's writer. A second game on the
// same file reads it and keeps its own writes in memory, with one warning (access() says
// AnotherGame), so two games never overwrite each other's progress.
//
// Opening never fails the game, and each trouble gets one warning:
// - a file that is not a readable database, or one whose tables are not this store's, is
//   renamed aside ("<file>.corrupt-<UTC time>") and a fresh one is made (by the writer; for
//   another game it reads as empty);
// - a database that can be read but not written (read-only file or folder) is read, and
//   what the game writes is kept in memory for the session;
// - when no database can be opened at all, the store keeps its values in memory.
// A stored value that is not a 32-bit integer (text, real, blob, or too large) reads as
// absent, with one warning naming the key and the value as it is stored.
//
// A write waits up to kBusyTimeoutMs for another program using the file. A write that still
// fails (the file locked for longer, the disk full) is kept and written at the next write,
// with what that adds, or at WritePending (the quit); until then reads give the value written.
// One warning until it is written, one information line when it is.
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
    void WritePending() override;
    StoreAccess access() const override;

    // False when writes go to memory only.
    bool persistent() const { return access() == StoreAccess::Saving; }
    const std::string& path() const { return path_; }
    // Where a damaged or foreign file was moved, or empty.
    const std::string& movedAside() const { return moved_aside_; }
    std::string damagedCopy() const override { return moved_aside_; }
    // Writes that failed and wait for the next chance.
    bool hasPending() const { return !pending_.empty(); }

  private:
    enum class Opened { Ok, ReadOnly, Damaged, ForeignLayout, Unusable };
    bool TakeWriterLock();
    Opened Open(bool writer);
    bool HasForeignLayout();
    bool CanWrite();
    bool MoveAside(const std::string& why);
    void CloseDb();
    bool Exec(const char* sql);
    void StopWriting(const std::string& why);
    // Writes `key`'s value in memory to the file (inside the open transaction).
    bool WriteKey(const std::string& key);
    // Every pending key in one transaction of its own; false (warned once) if it fails.
    bool WriteAllPending();
    // Keeps the writes waiting; warns once until they are written.
    void SaveFailed(const std::string& why);
    void Saved();
    // The stored value, if it is a 32-bit integer; warns once per key when it is not.
    std::optional<int32_t> Lookup(const std::string& key) const;

    std::string path_;
    std::string moved_aside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    int lock_fd_ = -1;  // holds the writer's lock while open
    bool writer_ = true;
    int batch_depth_ = 0;
    bool read_only_ = false;       // the database is read, writes stay in memory
    bool in_transaction_ = false;  // the batch's transaction is open
    bool batch_failed_ = false;    // a write in it failed: it rolls back, its keys wait
    bool failing_ = false;         // writes wait since the last failure (warned once)
    std::string failure_;          // why the last write of a key failed
    MemoryStore memory_;           // this session's writes: the fallback, and over a read-only file
    std::set<std::string> pending_;  // written in memory, not yet in the file
    mutable std::set<std::string> warned_;
};

}  // namespace tr
