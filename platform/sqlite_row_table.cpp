/*
 * Keeps rows of numbers in memory and mirrors them to one SQLite table. The constructor opens the
 * file, checks it and loads its rows into memory_; from then on reads are answered from memory
 * alone, and each Put goes to memory first and then to the file. The state that links the methods
 * is db_: while it is set, writes reach the file, and once StopWriting has cleared it nothing
 * opens the file again.
 */
#include "platform/sqlite_row_table.h"

#include <sqlite3.h>

#include "platform/file_aside.h"
#include "platform/log.h"

namespace tr {

namespace {

// Copies the text out, because SQLite's pointer dies with the next step or finalize; a NULL column
// gives an empty string.
std::string ColumnText(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace

SqliteRowTable::SqliteRowTable(std::string path, std::string table, std::string key_column,
                               std::vector<RowColumn> columns)
    : path_(std::move(path)),
      table_(std::move(table)),
      key_column_(std::move(key_column)),
      columns_(std::move(columns)) {
    Opened opened = Open();
    if (opened == Opened::Damaged) {
        // The handle must be gone before the rename, or it would still refer to the moved file.
        // There is one retry only: if the move fails, opened stays Damaged and the table falls
        // back to memory.
        Close();
        moved_aside_ = MoveFileAside(path_);
        if (!moved_aside_.empty()) {
            Log::Warning(path_ + " was damaged; moved it to " + moved_aside_ +
                         " and started it afresh");
            opened = Open();
        }
    }
    if (opened != Opened::Ok) StopWriting("cannot keep " + path_);
}

SqliteRowTable::~SqliteRowTable() { Close(); }

// For a key "id" and a real column "t" this gives "id:INTEGER:0:1 t:REAL:1:0 ": name, type,
// not-null flag, primary-key flag. It must change together with the CREATE TABLE text in Open, or
// the table's own files would be taken for foreign ones.
std::string SqliteRowTable::Layout() const {
    std::string out = key_column_ + ":INTEGER:0:1 ";
    for (const RowColumn& c : columns_) out += c.name + (c.real ? ":REAL" : ":INTEGER") + ":1:0 ";
    return out;
}

// A result other than Ok can leave db_ open, so the caller has to close it.
SqliteRowTable::Opened SqliteRowTable::Open() {
    Close();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return Opened::Unusable;
    sqlite3_busy_timeout(db_, 2000);
    // quick_check reads every page: damage shows now, not at the first record.
    sqlite3_stmt* st = nullptr;
    const bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW && ColumnText(st, 0) == "ok";
    // Read before the finalize, which can change the connection's error code. The mask drops the
    // extended part: 267 & 0xff is 11, SQLITE_CORRUPT. A locked file gives SQLITE_BUSY, hence
    // Unusable, and is not moved aside.
    const int code = sqlite3_errcode(db_) & 0xff;
    sqlite3_finalize(st);
    if (!ok)
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ROW ||
                       code == SQLITE_OK
                   ? Opened::Damaged
                   : Opened::Unusable;
    std::string layout;
    const std::string info =
        "SELECT name, type, \"notnull\", pk FROM pragma_table_info('" + table_ + "') ORDER BY cid";
    if (sqlite3_prepare_v2(db_, info.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return Opened::Damaged;
    while (sqlite3_step(st) == SQLITE_ROW)
        layout += ColumnText(st, 0) + ":" + ColumnText(st, 1) + ":" + ColumnText(st, 2) + ":" +
                  ColumnText(st, 3) + " ";
    sqlite3_finalize(st);
    // An empty layout means the table does not exist yet, which is fine. Otherwise names, types
    // and order must all match, since the SELECT * below relies on column positions.
    if (!layout.empty() && layout != Layout()) return Opened::Damaged;
    std::string create =
        "CREATE TABLE IF NOT EXISTS " + table_ + " (" + key_column_ + " INTEGER PRIMARY KEY";
    for (const RowColumn& c : columns_)
        create += ", " + c.name + (c.real ? " REAL NOT NULL" : " INTEGER NOT NULL");
    create += ")";
    if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Opened::Unusable;

    // Read every row once; one of the wrong types is skipped, not guessed at.
    const std::string select = "SELECT * FROM " + table_;
    if (sqlite3_prepare_v2(db_, select.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return Opened::Unusable;
    int skipped = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        bool good = sqlite3_column_type(st, 0) == SQLITE_INTEGER;
        Row row;
        for (size_t i = 0; i < columns_.size(); ++i) {
            const int col = static_cast<int>(i) + 1;
            const int type = sqlite3_column_type(st, col);
            // The type is asked before the value is read as a double, as a conversion can change
            // what SQLite reports. A whole number is accepted in a REAL column, but a fraction in
            // an INTEGER column rejects the row.
            good = good && (type == SQLITE_INTEGER || (columns_[i].real && type == SQLITE_FLOAT));
            row.push_back(sqlite3_column_double(st, col));
        }
        if (good)
            memory_.Put(sqlite3_column_int64(st, 0), row);
        else
            ++skipped;
    }
    sqlite3_finalize(st);
    if (skipped > 0)
        Log::Warning("ignoring " + std::to_string(skipped) + " row(s) of " + table_ + " in " +
                     path_ + " that are not numbers");
    return Opened::Ok;
}

// sqlite3_close refuses while a statement is unfinalized, so finalize each one before coming here.
void SqliteRowTable::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteRowTable::StopWriting(const std::string& why) {
    Close();
    Log::Warning(why + "; " + table_ + " are kept in memory for this session only");
}

std::map<int64_t, RowTable::Row> SqliteRowTable::Rows() const { return memory_.Rows(); }

void SqliteRowTable::Put(int64_t key, const Row& row) {
    memory_.Put(key, row);
    if (!db_) return;
    std::string sql = "INSERT OR REPLACE INTO " + table_ + " VALUES (?1";
    // Two columns give "VALUES (?1, ?2, ?3)", with the key as ?1.
    for (size_t i = 0; i < columns_.size(); ++i) sql += ", ?" + std::to_string(i + 2);
    sql += ")";
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int64(st, 1, key);
        // Extra values are ignored. A row that is too short leaves parameters NULL, which the NOT
        // NULL columns refuse, and that failure ends writing for the session.
        for (size_t i = 0; i < columns_.size() && i < row.size(); ++i) {
            const int at = static_cast<int>(i) + 2;
            if (columns_[i].real)
                sqlite3_bind_double(st, at, row[i]);
            else
                sqlite3_bind_int64(st, at, static_cast<sqlite3_int64>(row[i]));
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    // Copied now because the message belongs to the connection, which StopWriting closes.
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (!ok) StopWriting("could not save to " + path_ + ": " + error);
}

}  // namespace tr
