/*
 * Keeps integers in a MemoryStore and mirrors them into one browser item through two small
 * JavaScript functions. The constructor is the one place that reads the item back; afterwards
 * lookups are answered from memory. SetInt changes memory first, then Flush serialises the whole
 * store, unless an open batch postpones that to the outermost CommitBatch.
 */
#include "platform/web/local_storage_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace tr {
namespace {

// The item's text (malloc'd, for the caller to free), or null when it is absent or
// localStorage cannot be read.
// clang-format off
EM_JS(char*, ReadItem, (const char* name), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(name));
        if (text == null) return 0;
        // lengthBytesUTF8 leaves out the terminating zero: "é" counts 2 bytes and needs 3.
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// 1 when the browser took the write.
// clang-format off
EM_JS(int, WriteItem, (const char* name, const char* text), {
    try {
        // setItem throws when the quota is exceeded, and merely touching localStorage can throw
        // too, so both stay inside the try.
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

LocalStorageStore::LocalStorageStore(std::string item) : item_(std::move(item)) {
    char* raw = ReadItem(item_.c_str());
    if (!raw) return;
    const std::string text(raw);
    std::free(raw);
    // With exceptions turned off, malformed text yields a discarded value, which is_object()
    // rejects like an array or a bare number.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        const std::string aside = item_ + ".corrupt";
        WriteItem(aside.c_str(), text.c_str());
        Log::Warning("the saved progress in localStorage is damaged: kept as " + aside +
                     ", starting afresh");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // 1.0 parses as a float and is refused; 2147483648 is an integer but one past the int32_t
        // range.
        if (value.is_number_integer() &&
            value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
            value.get<int64_t>() <= std::numeric_limits<int32_t>::max())
            values_.SetInt(key, static_cast<int32_t>(value.get<int64_t>()));
        else
            Log::Warning("the saved value of " + key + " is not a whole number: " + value.dump());
    }
}

bool LocalStorageStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

int32_t LocalStorageStore::GetInt(const std::string& key, int32_t fallback) const {
    return values_.GetInt(key, fallback);
}

void LocalStorageStore::SetInt(const std::string& key, int32_t value) {
    values_.SetInt(key, value);
    if (batch_depth_ == 0) Flush();
}

void LocalStorageStore::CommitBatch() {
    // Nested batches write once: depth 2 goes to 1 silently, then to 0 with a Flush. A commit
    // without a begin does nothing.
    if (batch_depth_ > 0 && --batch_depth_ == 0) Flush();
}

void LocalStorageStore::Flush() {
    if (!persistent_) return;
    // Parentheses matter: braces could be taken as an initializer list and wrap the object in an
    // array.
    const nlohmann::json all(values_.values());
    if (WriteItem(item_.c_str(), all.dump().c_str())) return;
    persistent_ = false;
    Log::Warning(
        "the browser does not keep the progress (localStorage is off or full): "
        "this session's progress stays in memory");
}

}  // namespace tr
