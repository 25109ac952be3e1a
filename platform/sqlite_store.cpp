#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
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
    writer_ = TakeWriterLock();
    Opened opened = Open(writer_);
    if (!writer_) {
        // Another game writes this file: read what it holds, write nothing, move nothing.
        if (opened != Opened::ReadOnly) CloseDb();
        read_only_ = true;
        Log::Warning("another game is using the saved game in " + path_ +
                     "; this one plays without saving its progress");
        return;
    }
    // Not a database, a damaged one, or someone else's tables: move it aside (never delete
    // it) and start afresh.
    if (opened == Opened::Damaged && MoveAside("was unreadable")) opened = Open(true);
    if (opened == Opened::ForeignLayout && MoveAside("holds tables this game does not use"))
        opened = Open(true);
    switch (opened) {
        case Opened::Ok:
            return;
        case Opened::ReadOnly:
            StopWriting(path_ + " cannot be written");
            return;
        default:
            CloseDb();
            Log::Warning("cannot write " + path_ +
                         "; progress is kept in memory for this session only");
    }
}

SqliteStore::~SqliteStore() {
    while (batch_depth_ > 0) CommitBatch();
    WriteAllPending();  // the last chance
    CloseDb();
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

// The lock file beside the database, locked while this store lives. Where no lock file can
// be made (a read-only folder) there is nothing another game could write either.
bool SqliteStore::TakeWriterLock() {
    lock_fd_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd_ < 0) return true;
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(lock_fd_);
    lock_fd_ = -1;
    return !held_elsewhere;
}

StoreAccess SqliteStore::access() const {
    if (!writer_) return StoreAccess::AnotherGame;
    if (!db_) return StoreAccess::MemoryOnly;
    return read_only_ ? StoreAccess::ReadOnly : StoreAccess::Saving;
}

SqliteStore::Opened SqliteStore::Open(bool writer) {
    CloseDb();
    read_only_ = false;
    const int flags = writer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return Opened::Unusable;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // quick_check reads every page: a damaged file shows here, not in the middle of play.
    sqlite3_stmt* check = nullptr;
    const bool ok =
        sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW &&
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    const int code = sqlite3_errcode(db_) & 0xff;
    sqlite3_finalize(check);
    if (!ok) {
        // A check that ran and did not say "ok" is damage too.
        const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT ||
                             code == SQLITE_ROW || code == SQLITE_OK;
        return damaged ? Opened::Damaged : Opened::Unusable;
    }
    if (HasForeignLayout()) return Opened::ForeignLayout;
    const bool writable = CanWrite();
    if (writable && !Exec("PRAGMA synchronous=FULL")) return Opened::Unusable;
    if (!Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
              "NULL)") &&
        writable)
        return Opened::Unusable;
    // A read-only file without the table yet reads as empty: no statement to prepare.
    if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &get_, nullptr) !=
        SQLITE_OK)
        get_ = nullptr;
    if (writable && sqlite3_prepare_v2(db_,
                                       "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                       -1, &set_, nullptr) != SQLITE_OK)
        return Opened::Unusable;
    return writable ? Opened::Ok : Opened::ReadOnly;
}

// Tables, but not exactly ours: a "kv" with other columns, or no "kv" beside others.
bool SqliteStore::HasForeignLayout() {
    sqlite3_stmt* st = nullptr;
    int tables = 0;
    bool has_kv = false;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++tables;
            has_kv = has_kv ||
                     std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "kv";
        }
    }
    sqlite3_finalize(st);
    if (!has_kv) return tables > 0;
    // Our layout: exactly the columns key (the primary key) and value.
    std::string columns;
    if (sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('kv') ORDER BY cid", -1,
                           &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            columns += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                       ":" + std::to_string(sqlite3_column_int(st, 1)) + " ";
    }
    sqlite3_finalize(st);
    return columns != "key:1 value:0 ";
}

// A read-only file opens, and so does a writable file in a read-only folder (where the
// journal cannot be made): only a real write, rolled back, tells.
bool SqliteStore::CanWrite() {
    if (sqlite3_db_readonly(db_, "main") == 1) return false;
    sqlite3_stmt* st = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    const std::string probe = "PRAGMA user_version = " + std::to_string(version);
    const bool ok = Exec("BEGIN IMMEDIATE") && Exec(probe.c_str());
    // Locked by another program for now: writable, and a save that finds it locked waits.
    const int code = sqlite3_errcode(db_) & 0xff;
    Exec("ROLLBACK");
    return ok || code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool SqliteStore::MoveAside(const std::string& why) {
    CloseDb();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return false;
    const std::string aside = path_ + ".corrupt-" + UtcStamp();
    std::filesystem::rename(path_, aside, ec);
    if (ec) return false;
    moved_aside_ = aside;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::filesystem::rename(path_ + suffix, aside + suffix, ec);
    Log::Warning("saved progress in " + path_ + " " + why + "; moved it to " + aside +
                 " and started with defaults");
    return true;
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

// From now on writes stay in memory, over what the file holds; said once.
void SqliteStore::StopWriting(const std::string& why) {
    read_only_ = true;
    Log::Warning(why + "; progress is kept in memory for this session only");
}

std::optional<int32_t> SqliteStore::Lookup(const std::string& key) const {
    if (!db_ || ((read_only_ || pending_.count(key)) && memory_.HasKey(key))) {
        if (!memory_.HasKey(key)) return std::nullopt;
        return memory_.GetInt(key);
    }
    if (!get_) return std::nullopt;
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<int32_t> value;
    std::string stored;  // as it is in the file, for the warning
    if (sqlite3_step(get_) == SQLITE_ROW) {
        // The type first: reading a column as another type converts it.
        const int type = sqlite3_column_type(get_, 0);
        const sqlite3_int64 v = type == SQLITE_INTEGER ? sqlite3_column_int64(get_, 0) : 0;
        const int bytes = type == SQLITE_BLOB ? sqlite3_column_bytes(get_, 0) : 0;
        const char* text = type == SQLITE_TEXT || type == SQLITE_FLOAT
                               ? reinterpret_cast<const char*>(sqlite3_column_text(get_, 0))
                               : nullptr;
        switch (type) {
            case SQLITE_INTEGER:
                if (v >= INT32_MIN && v <= INT32_MAX)
                    value = static_cast<int32_t>(v);
                else
                    stored = std::to_string(v);
                break;
            case SQLITE_TEXT:
                stored = std::string("'") + (text ? text : "") + "'";
                break;
            case SQLITE_BLOB:
                stored = "a blob of " + std::to_string(bytes) + " bytes";
                break;
            case SQLITE_NULL:
                stored = "NULL";
                break;
            default:
                stored = text ? text : "?";
        }
    }
    // Reset at once: a statement left on its row holds a read lock that would keep another
    // game sharing the file from saving.
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    if (!stored.empty() && warned_.insert(key).second)
        Log::Warning("ignoring stored \"" + key + "\" = " + stored + " in " + path_ +
                     " (not a 32-bit integer)");
    return value;
}

bool SqliteStore::HasKey(const std::string& key) const { return Lookup(key).has_value(); }

int32_t SqliteStore::GetInt(const std::string& key, int32_t fallback) const {
    return Lookup(key).value_or(fallback);
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
    memory_.SetInt(key, value);  // kept, should the file stop taking writes
    if (!db_ || read_only_) return;
    pending_.insert(key);
    if (batch_depth_ == 0) {
        WriteAllPending();
    } else if (in_transaction_ && !batch_failed_ && !WriteKey(key)) {
        batch_failed_ = true;
    }
}

bool SqliteStore::WriteKey(const std::string& key) {
    sqlite3_bind_text(set_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(set_, 2, memory_.GetInt(key));
    const bool ok = sqlite3_step(set_) == SQLITE_DONE;
    if (!ok) failure_ = sqlite3_errmsg(db_);
    sqlite3_reset(set_);
    return ok;
}

void SqliteStore::BeginBatch() {
    if (batch_depth_++ > 0) return;
    batch_failed_ = in_transaction_ = false;
    if (!db_ || read_only_) return;
    if (!Exec("BEGIN IMMEDIATE")) {
        SaveFailed(sqlite3_errmsg(db_));  // the batch's writes wait in memory
        return;
    }
    in_transaction_ = true;
    // What waits from before goes in with this batch.
    for (const std::string& key : pending_)
        if (!WriteKey(key)) {
            batch_failed_ = true;
            break;
        }
}

void SqliteStore::CommitBatch() {
    if (batch_depth_ == 0 || --batch_depth_ > 0 || !in_transaction_) return;
    in_transaction_ = false;
    if (batch_failed_) {
        // Part of the batch failed: none of it goes to the file; all of it waits.
        const std::string why = failure_;
        Exec("ROLLBACK");
        SaveFailed(why);
        return;
    }
    if (!Exec("COMMIT")) {
        const std::string why = sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        SaveFailed(why);
        return;
    }
    Saved();
}

bool SqliteStore::WriteAllPending() {
    if (pending_.empty()) return true;
    if (!db_ || read_only_ || batch_depth_ > 0) return false;
    if (!Exec("BEGIN IMMEDIATE")) {
        SaveFailed(sqlite3_errmsg(db_));
        return false;
    }
    for (const std::string& key : pending_)
        if (!WriteKey(key)) {
            const std::string why = failure_;
            Exec("ROLLBACK");
            SaveFailed(why);
            return false;
        }
    if (!Exec("COMMIT")) {
        const std::string why = sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        SaveFailed(why);
        return false;
    }
    Saved();
    return true;
}

void SqliteStore::WritePending() { WriteAllPending(); }

void SqliteStore::SaveFailed(const std::string& why) {
    if (failing_) return;
    failing_ = true;
    Log::Warning("could not save progress to " + path_ + ": " + why +
                 "; it is saved at the next chance");
}

void SqliteStore::Saved() {
    pending_.clear();
    if (!failing_) return;
    failing_ = false;
    Log::Info("saved the progress that was waiting to " + path_);
}

}  // namespace tr
