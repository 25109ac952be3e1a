#pragma once
// A persistent store of 32-bit integers under text keys.
//
// Writes outside a batch are durable one by one; a batch (StoreBatch) is all or nothing:
// after a crash the store holds either every write of the batch or none.
#include <cstdint>
#include <map>
#include <string>

namespace tr {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void BeginBatch() {}
    virtual void CommitBatch() {}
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
