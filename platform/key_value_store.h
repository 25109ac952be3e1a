#pragma once
// A persistent store of 32-bit integers under text keys.
//
// Writes outside a batch are durable one by one; a batch (StoreBatch) is all or nothing:
// after a crash the store holds either every write of the batch or none.
#include <cstdint>
#include <map>
#include <string>

namespace tr {

// Whether what the game writes outlasts the session.
enum class StoreAccess {
    Saving,       // writes reach the saved game
    AnotherGame,  // another game is the saved game's one writer: this one reads it, and its
                  // writes stay in memory
    ReadOnly,     // the saved game can be read but not written: writes stay in memory
    MemoryOnly,   // no saved game could be opened: everything is in memory
    Refused,      // the browser's storage is off or full: writes stay in memory
};

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void BeginBatch() {}
    virtual void CommitBatch() {}
    // Writes what earlier writes could not (the file was locked, the disk full): a store
    // tries again at its next write by itself; this is the last chance, at the quit.
    virtual void WritePending() {}
    virtual StoreAccess access() const { return StoreAccess::Saving; }
    // Where a saved game that could not be read (whole or in part) was kept before the store
    // started afresh without it; empty when nothing was.
    virtual std::string damagedCopy() const { return {}; }
};

// Groups the writes of its lifetime into one batch.
class StoreBatch {
  public:
    explicit StoreBatch(KeyValueStore& s) : store_(s) { store_.BeginBatch(); }
    ~StoreBatch() { store_.CommitBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

  private:
    KeyValueStore& store_;
};

// In memory only: for tests, and the fallback when no file can be written.
class MemoryStore : public KeyValueStore {
  public:
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
    const std::map<std::string, int32_t>& values() const { return values_; }

  private:
    std::map<std::string, int32_t> values_;
};

}  // namespace tr
