#pragma once
// Where progress and analytics go on this build: an SQLite file and a JSON-lines file in the
// data directory on desktops; the browser's localStorage and the console in a web page.
#include <memory>
#include <string>

#include "platform/analytics.h"
#include "platform/key_value_store.h"
#include "platform/row_table.h"

namespace tr {

std::unique_ptr<KeyValueStore> MakeProgressStore(const std::string& data_dir);
inline constexpr const char* kRecordsFile = "records.db";
// The levels' records: records.db beside progress.db (in memory in a web page).
std::unique_ptr<RowTable> MakeRecordsTable(const std::string& data_dir);
// Where the best runs are kept (app/run_keeper.h): "runs" beside them; empty in a web page,
// which keeps them in memory.
std::string KeptRunsDir(const std::string& data_dir);
std::unique_ptr<Analytics> MakeAnalytics(const std::string& data_dir);

}  // namespace tr
