#include "app/device_backends.h"

#if defined(__EMSCRIPTEN__)
#include "platform/web/local_storage_store.h"
#else
#include "platform/sqlite_row_table.h"
#include "platform/sqlite_store.h"
#endif
#include "core/level_records.h"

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

std::string KeptRunsDir(const std::string& data_dir) {
#if defined(__EMSCRIPTEN__)
    // The page keeps its best runs in memory, for the session, as it keeps its records.
    (void)data_dir;
    return {};
#else
    return data_dir + "/runs";
#endif
}

std::unique_ptr<RowTable> MakeRecordsTable(const std::string& data_dir) {
#if defined(__EMSCRIPTEN__)
    (void)data_dir;
    return std::make_unique<MemoryRowTable>();
#else
    // A file of its own: the saved game's file and keys never see it, and an older build that
    // does not know it leaves it alone.
    return std::make_unique<SqliteRowTable>(data_dir + "/" + kRecordsFile, "records", "level",
                                            LevelRecords::Columns());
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
