#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/log.h"

namespace tr {
namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    bool corrupt = false;
    if (Open(corrupt)) return;
    // Not a database, or a damaged one: move it aside (never delete it) and start afresh.
    std::error_code ec;
    if (corrupt && std::filesystem::exists(path_, ec)) {
        std::string aside = path_ + ".corrupt-" + UtcStamp();
        std::filesystem::rename(path_, aside, ec);
        if (!ec) {
            moved_aside_ = aside;
            for (const char* suffix : {"-journal", "-wal", "-shm"})
                std::filesystem::rename(path_ + suffix, aside + suffix, ec);
            Log::Warning("saved progress in " + path_ + " was unreadable; moved it to " + aside +
                         " and started with defaults");
            if (Open(corrupt)) return;
        }
    }
    FallBackToMemory("cannot write " + path_);
}

SqliteStore::~SqliteStore() {
    while (batch_depth_ > 0) CommitBatch();
    CloseDb();
}

bool SqliteStore::Open(bool& corrupt) {
    corrupt = false;
    CloseDb();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        CloseDb();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // quick_check reads every page: a damaged file shows here, not in the middle of play.
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    if (!ok) {
        const int code = sqlite3_errcode(db_) & 0xff;
        corrupt = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ROW ||
                  code == SQLITE_OK;  // a check that ran and did not say "ok"
    }
    sqlite3_finalize(check);
    ok = ok && Exec("PRAGMA synchronous=FULL") &&
         Exec(
             "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
             "NULL)") &&
         sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &get_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v2(db_,
                            "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &set_, nullptr) == SQLITE_OK;
    // A read-only file or folder opens but cannot take the table or a write.
    ok = ok && Exec("BEGIN IMMEDIATE") && Exec("COMMIT");
    if (!ok) CloseDb();
    return ok;
}

void SqliteStore::CloseDb() {
    if (get_) sqlite3_finalize(get_);
    if (set_) sqlite3_finalize(set_);
    get_ = set_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteStore::FallBackToMemory(const std::string& why) {
    CloseDb();
    Log::Warning(why + "; progress is kept in memory for this session only");
}

bool SqliteStore::HasKey(const std::string& key) const {
    if (!db_) return memory_.HasKey(key);
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(get_) == SQLITE_ROW;
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t fallback) const {
    if (!db_) return memory_.GetInt(key, fallback);
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(get_) != SQLITE_ROW) return fallback;
    return static_cast<int32_t>(sqlite3_column_int64(get_, 0));
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
    if (!db_) {
        memory_.SetInt(key, value);
        return;
    }
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(set_, 2, value);
    if (sqlite3_step(set_) != SQLITE_DONE) {
        Log::Warning(std::string("could not save \"") + key + "\": " + sqlite3_errmsg(db_));
        memory_.SetInt(key, value);
    }
    sqlite3_reset(set_);
}

void SqliteStore::BeginBatch() {
    if (db_ && batch_depth_++ == 0) Exec("BEGIN IMMEDIATE");
}

void SqliteStore::CommitBatch() {
    if (db_ && batch_depth_ > 0 && --batch_depth_ == 0) {
        if (!Exec("COMMIT")) {
            Log::Warning(std::string("could not save progress: ") + sqlite3_errmsg(db_));
            Exec("ROLLBACK");
        }
    }
}

}  // namespace tr
