#pragma once
// The key-value store in the browser's localStorage: the whole store is one JSON object of
// integers under one item, rewritten at every write outside a batch and once at the end of
// a batch. localStorage writes are synchronous and durable, so a closed tab loses nothing,
// and a batch (one item written once) is all or nothing.
//
// Opening never fails the game, and each trouble gets one warning:
// - an item that is not a JSON object is copied aside ("<item>.corrupt") and the store
//   starts empty;
// - a value that is not a 32-bit integer reads as absent;
// - when the browser refuses to store (storage off, quota full) the values stay in memory
//   for the session.
#include <string>

#include "platform/key_value_store.h"

namespace tr {

class LocalStorageStore : public KeyValueStore {
  public:
    static constexpr const char* kItem = "tunnel-runner.progress";

    explicit LocalStorageStore(std::string item);

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
    void SetInt(const std::string& key, int32_t value) override;
    void BeginBatch() override { ++batch_depth_; }
    void CommitBatch() override;

    // False once the browser has refused a write.
    bool persistent() const { return persistent_; }
    StoreAccess access() const override {
        return persistent_ ? StoreAccess::Saving : StoreAccess::MemoryOnly;
    }

  private:
    void Flush();

    std::string item_;
    MemoryStore values_;
    int batch_depth_ = 0;
    bool persistent_ = true;
};

}  // namespace tr
