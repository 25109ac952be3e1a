#include "platform/web/local_storage_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace tr {
namespace {

enum ReadResult { kAbsent = 0, kRead = 1, kUnavailable = 2 };

// The item's text, whole (a NUL inside it too), in *text (malloc'd, for the caller to free)
// with its length in bytes in *size.
// clang-format off
EM_JS(int, ReadItem, (const char* name, char** text, int* size), {
    let value;
    try {
        value = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
        return 2;
    }
    if (value == null) return 0;
    const bytes = lengthBytesUTF8(value);
    const out = _malloc(bytes + 1);
    stringToUTF8(value, out, bytes + 1);
    HEAPU32[text >> 2] = out;
    HEAP32[size >> 2] = bytes;
    return 1;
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

// Copies the item, as the browser holds it, to "<item>.corrupt-<UTC time>" (with "-2", "-3"
// for more in the same second) and removes the oldest copies beyond `kept`. The copy's name
// (malloc'd, for the caller to free), or null when the browser refused it.
// clang-format off
EM_JS(char*, KeepAside, (const char* name, int kept), {
    try {
        const storage = window.localStorage;
        const item = UTF8ToString(name);
        const text = storage.getItem(item);
        if (text == null) return 0;
        const prefix = item + ".corrupt-";
        const iso = new Date().toISOString().split("-").join("").split(":").join("");
        const stamp = iso.slice(0, 15) + "Z";
        let aside = prefix + stamp;
        for (let n = 2; storage.getItem(aside) != null; ++n) aside = prefix + stamp + "-" + n;
        storage.setItem(aside, text);
        // Oldest first: by time, then by the number after it. Only names of this form count.
        const order = (key) => {
            const time = key.slice(prefix.length, prefix.length + 16);
            const rest = key.slice(prefix.length + 16);
            if (time.length != 16 || time[8] != "T" || time[15] != "Z") return null;
            if (rest != "" && (rest[0] != "-" || !(Number(rest.slice(1)) > 1))) return null;
            return [time, rest == "" ? 1 : Number(rest.slice(1))];
        };
        const copies = [];
        for (let i = 0; i < storage.length; ++i) {
            const key = storage.key(i);
            if (key.startsWith(prefix) && order(key)) copies.push(key);
        }
        copies.sort((a, b) => {
            const x = order(a), y = order(b);
            return x[0] < y[0] ? -1 : x[0] > y[0] ? 1 : x[1] - y[1];
        });
        for (const old of copies.slice(0, Math.max(0, copies.length - kept))) storage.removeItem(old);
        const size = lengthBytesUTF8(aside) + 1;
        const out = _malloc(size);
        stringToUTF8(aside, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});
// clang-format on

bool IsInt32(const nlohmann::json& value) {
    return value.is_number_integer() &&
           value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
           value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

}  // namespace

LocalStorageStore::LocalStorageStore(std::string item) : item_(std::move(item)) {
    char* raw = nullptr;
    int size = 0;
    const int found = ReadItem(item_.c_str(), &raw, &size);
    if (found == kUnavailable) {
        Refuse("the browser does not let the game read localStorage");
        return;
    }
    if (found == kAbsent) return;
    const std::string text(raw, static_cast<size_t>(size));
    std::free(raw);

    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    bool whole = stored.is_object();
    if (whole) {
        for (const auto& [key, value] : stored.items()) {
            if (IsInt32(value)) {
                values_.SetInt(key, static_cast<int32_t>(value.get<int64_t>()));
            } else {
                whole = false;
                Log::Warning("the saved value of " + key +
                             " is not a whole number: " + value.dump());
            }
        }
    }
    if (whole) return;

    // The next save would write over what could not be read: a copy goes first.
    char* aside = KeepAside(item_.c_str(), kKeptCopies);
    if (!aside) {
        Refuse(
            "the saved progress in localStorage cannot be read and the browser refused a copy "
            "of it: it is left as it is");
        return;
    }
    damaged_copy_ = aside;
    std::free(aside);
    Log::Warning(stored.is_object()
                     ? "some saved values in localStorage cannot be read: the whole item is kept "
                       "as " +
                           damaged_copy_ + ", the others go on"
                     : "the saved progress in localStorage is damaged: kept as " + damaged_copy_ +
                           ", starting afresh");
    Flush();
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
    if (refused_) return;
    const nlohmann::json all(values_.values());
    if (!WriteItem(item_.c_str(), all.dump().c_str()))
        Refuse("the browser does not keep the progress (localStorage is off or full)");
}

void LocalStorageStore::Refuse(const std::string& why) {
    refused_ = true;
    Log::Warning(why + ": this session's progress stays in memory");
}

}  // namespace tr
