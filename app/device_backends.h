#pragma once
// Where progress and analytics go on this build: an SQLite file and a JSON-lines file in the
// data directory on desktops; the browser's localStorage and the console in a web page.
#include <memory>
#include <string>

#include "platform/analytics.h"
#include "platform/key_value_store.h"

namespace tr {

std::unique_ptr<KeyValueStore> MakeProgressStore(const std::string& data_dir);
std::unique_ptr<Analytics> MakeAnalytics(const std::string& data_dir);

}  // namespace tr
