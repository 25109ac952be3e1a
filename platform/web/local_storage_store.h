#pragma once
// The key-value store in the browser's localStorage: the whole store is one JSON object of
// integers under one item, rewritten at every write outside a batch and once at the end of
// a batch. localStorage writes are synchronous and durable, so a closed tab loses nothing,
// and a batch (one item written once) is all or nothing.
//
// Opening never fails the game, and each trouble gets one warning:
// - an item that is not a JSON object, or holds a value that is not a 32-bit integer, is
//   copied aside whole ("<item>.corrupt-<UTC time>", the newest kKeptCopies of them kept)
//   and rewritten at once with what could be read (nothing, or the good values), so the
//   damage is found, and told (damagedCopy()), once;
// - when the browser refuses to store (storage off, quota full, or the copy aside refused)
//   the values stay in memory for the session (access() says Refused), and a damaged item
//   is left as it is.
// A copy of the older naming ("<item>.corrupt") is left alone.
#include <string>

#include "platform/key_value_store.h"

namespace tr {

class LocalStorageStore : public KeyValueStore {
  public:
    static constexpr const char* kItem = "tunnel-runner.progress";
    static constexpr int kKeptCopies = 5;

    explicit LocalStorageStore(std::string item);

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
    void SetInt(const std::string& key, int32_t value) override;
    void BeginBatch() override { ++batch_depth_; }
    void CommitBatch() override;

    StoreAccess access() const override {
        return refused_ ? StoreAccess::Refused : StoreAccess::Saving;
    }
    std::string damagedCopy() const override { return damaged_copy_; }

  private:
    void Flush();
    void Refuse(const std::string& why);

    std::string item_;
    MemoryStore values_;
    int batch_depth_ = 0;
    bool refused_ = false;
    std::string damaged_copy_;
};

}  // namespace tr
