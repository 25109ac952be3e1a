#include "app/device_backends.h"

#if defined(__EMSCRIPTEN__)
#include "platform/web/local_storage_store.h"
#else
#include "platform/sqlite_store.h"
#endif

namespace tr {

std::unique_ptr<KeyValueStore> MakeProgressStore(const std::string& data_dir) {
#if defined(__EMSCRIPTEN__)
    (void)data_dir;
    return std::make_unique<LocalStorageStore>(LocalStorageStore::kItem);
#else
    // SqliteStore falls back to memory (with one warning) when the folder is not writable.
    return std::make_unique<SqliteStore>(data_dir + "/progress.db");
#endif
}

std::unique_ptr<Analytics> MakeAnalytics(const std::string& data_dir) {
#if defined(__EMSCRIPTEN__)
    // The page's standard output is the browser's console.
    (void)data_dir;
    return std::make_unique<JsonlAnalytics>("/dev/stdout");
#else
    return std::make_unique<JsonlAnalytics>(data_dir + "/analytics.jsonl");
#endif
}

}  // namespace tr
