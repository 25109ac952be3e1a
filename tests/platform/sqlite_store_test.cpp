#include "platform/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "tests/support/game_fixture.h"
#include "tests/support/test_dir.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test::FreshTestDir("tr-store-");
        path = (dir / "progress.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
    // Belongs to this process: a forked child works on its own copy, so the lines it logs do not
    // show up here.
    test::LogCapture log;
};

// Runs `body` in a child process, which sends one byte (`Tell`) when it has reached the
// moment the parent waits for; the parent reads it (`Heard`) and then kills the child.
struct SignallingChild {
    pid_t pid = -1;
    int ready[2] = {-1, -1};

    explicit SignallingChild(const std::function<void(SignallingChild&)>& body) {
        if (::pipe(ready) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            Log::SetQuiet(true);
            body(*this);
            ::pause();  // the parent's kill lands here
            ::_exit(0);
        }
        ::close(ready[1]);
    }
    void Tell(char byte) {
        if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
    }
    // The byte the child sent, or 0 if it ended without one.
    char Heard() {
        char byte = 0;
        if (::read(ready[0], &byte, 1) != 1) byte = 0;
        ::close(ready[0]);
        return byte;
    }
    // Kills the child; true if the kill is what ended it.
    bool Kill() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status);
    }
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningAndKeysAreNeverSql) {
    // Pasted into a statement, this key would end the string and drop the table. It must read back
    // like any other key.
    const std::string nasty = "x'); DROP TABLE kv; --";
    {
        SqliteStore s(path);
        ASSERT_TRUE(s.persistent());
        EXPECT_FALSE(s.HasKey("Rings"));
        EXPECT_EQ(s.GetInt("Rings", 7), 7);
        s.SetInt("Rings", 120);
        s.SetInt("Rings", -4);
        s.SetInt(nasty, 2147483647);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, and
        // the minus sign is applied after the literal is read.
        s.SetInt("BestRound", -2147483647 - 1);
    }
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("Rings"), -4);
    EXPECT_EQ(s.GetInt(nasty), 2147483647);
    EXPECT_EQ(s.GetInt("BestRound"), -2147483647 - 1);
    EXPECT_TRUE(log.lines.empty());
}

// A process killed in the middle of saving leaves the old progress or the new, never a mix.
// The child says when it is inside the transaction (one byte down a pipe) and waits there, or
// goes on into the commit; the parent kills it at that moment, some hundreds of times.
TEST_F(SqliteStoreTest, KilledMidSaveLeavesAConsistentDatabase) {
    constexpr int kKeys = 23;
    auto key = [](int k) { return "key" + std::to_string(k); };
    {
        SqliteStore s(path);
        StoreBatch b(s);
        for (int k = 0; k < kKeys; ++k) s.SetInt(key(k), 0);
    }
    int saved = 0, kills_in_commit = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int attempt = 0;
    for (; attempt < 300 || std::chrono::steady_clock::now() < until; ++attempt) {
        if (attempt >= 2000) break;
        // Where the child signals: before key `at`, or (at == kKeys) just before the commit.
        const int at = attempt % (kKeys + 1);
        SignallingChild child([&](SignallingChild& self) {
            SqliteStore s(path);
            const int next = s.GetInt(key(0)) + 1;
            s.BeginBatch();
            for (int k = 0; k <= kKeys; ++k) {
                if (k == at) {
                    self.Tell('x');
                    if (at < kKeys) ::pause();  // the parent's kill lands here
                }
                if (k < kKeys) s.SetInt(key(k), next);
            }
            s.CommitBatch();
        });
        ASSERT_GE(child.pid, 0);
        const bool signalled = child.Heard() == 'x';
        const bool killed = child.Kill();
        ASSERT_TRUE(signalled) << "the child never reached its save";
        ASSERT_TRUE(killed) << "attempt " << attempt;

        SqliteStore s(path);
        ASSERT_TRUE(s.persistent());
        ASSERT_TRUE(s.movedAside().empty());
        const int first = s.GetInt(key(0), -1);
        if (at < kKeys)
            ASSERT_EQ(first, saved) << "killed before the commit, at key " << at;
        else
            ASSERT_TRUE(first == saved || first == saved + 1) << first << " after " << saved;
        if (at == kKeys && first == saved) ++kills_in_commit;
        for (int k = 1; k < kKeys; ++k)
            ASSERT_EQ(s.GetInt(key(k), -1), first) << key(k) << " at attempt " << attempt;
        saved = first;
    }
    EXPECT_GE(attempt, 300);
    RecordProperty("kills_before_the_commit_took", kills_in_commit);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(SqliteStoreTest, CorruptFileIsMovedAsideAndTheGameStartsAfresh) {
    {
        std::ofstream f(path, std::ios::binary);
        f << std::string(4096, 'z');
    }
    SqliteStore s(path);
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(s.HasKey("Rings"));
    // Written before the old file is looked at, to show that the fresh store takes values at once.
    s.SetInt("Rings", 3);
    ASSERT_FALSE(s.movedAside().empty());
    EXPECT_TRUE(fs::exists(s.movedAside()));
    EXPECT_EQ(fs::file_size(s.movedAside()), 4096u) << "the old file is kept whole";
    EXPECT_EQ(log.Count("warning:"), 1);
}

TEST_F(SqliteStoreTest, UnwritablePlaceKeepsProgressInMemory) {
    // A data "directory" that is a file cannot hold a database, even for root.
    { std::ofstream(dir / "blocker") << "x"; }
    SqliteStore s((dir / "blocker" / "progress.db").string());
    EXPECT_FALSE(s.persistent());
    // The write lands in memory and must add no second warning to the one from opening.
    s.SetInt("Rings", 9);
    EXPECT_EQ(s.GetInt("Rings"), 9);
    EXPECT_EQ(log.Count("warning:"), 1);
}

// Runs `body` in a child process that cannot override file permissions (root drops to
// nobody), and hands back what it printed.
std::string AsUnprivilegedChild(const std::function<std::string()>& body) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // The group has to change first: once the user is no longer root, the process may not
        // change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const std::string text = body();
        if (::write(out[1], text.data(), text.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buf[256];
    // Reads until the child's end closes on exit. Emptying the pipe before waiting means a long
    // text cannot leave the child stuck on a full pipe while the parent waits for it.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// A database that can be read but not written: the saved progress loads, the game's writes
// stay in memory (and read back), and all of it costs one warning, not one a key.
TEST_F(SqliteStoreTest, ReadOnlyFileOrFolderIsReadAndWarnedAboutOnce) {
    // SQLite puts a journal beside the database, so a folder without write permission stops saves
    // even when the file itself is writable. The modes cover other users as well, since the child
    // may run as another one.
    const struct {
        const char* what;
        fs::perms folder, file;
    } cases[] = {{"read-only file", fs::perms(0777), fs::perms(0444)},
                 {"read-only folder", fs::perms(0555), fs::perms(0666)}};
    for (const auto& c : cases) {
        fs::remove(path);
        fs::permissions(dir, fs::perms(0777));
        {
            SqliteStore s(path);
            s.SetInt("Rings", 7);
        }
        fs::permissions(path, c.file);
        fs::permissions(dir, c.folder);
        const std::string got = AsUnprivilegedChild([&] {
            // Both the capture and the store live in the child, so what they saw has to travel
            // back as one line of text.
            test::LogCapture child_log;
            SqliteStore s(path);
            const int loaded = s.GetInt("Rings", -1);
            {
                StoreBatch b(s);
                // 23 keys and "Rings" in the batch, then "SoundOn" outside it: 25 writes that
                // cannot reach the file, for one warning.
                for (int k = 0; k < 23; ++k) s.SetInt("skin" + std::to_string(k), 1);
                s.SetInt("Rings", 9);
            }
            s.SetInt("SoundOn", 0);
            return "persistent " + std::to_string(s.persistent()) + ", loaded " +
                   std::to_string(loaded) + ", reads back " + std::to_string(s.GetInt("Rings")) +
                   " " + std::to_string(s.GetInt("SoundOn", -1)) + ", warnings " +
                   std::to_string(child_log.Count("warning:")) + ", cannot be written " +
                   std::to_string(child_log.Count("cannot be written"));
        });
        EXPECT_EQ(got, "persistent 0, loaded 7, reads back 9 0, warnings 1, cannot be written 1")
            << c.what;
        // Gives the folder back its write permission, which the next round and the final clean-up
        // need to remove files.
        fs::permissions(dir, fs::perms(0777));
        SqliteStore s(path);
        EXPECT_EQ(s.GetInt("Rings"), 7) << c.what << ": the file is unchanged";
        EXPECT_FALSE(s.HasKey("SoundOn")) << c.what;
    }
}

// Someone else's tables in our file: moved aside like a damaged file, and the game saves.
TEST_F(SqliteStoreTest, ForeignTableLayoutIsMovedAsideAndTheGameStartsAfresh) {
    // One has a kv table with columns k and v, one a kv table without a primary key, and one no kv
    // table at all. Each must be refused, even where a 'Rings' row is there to read.
    const char* layouts[] = {
        "CREATE TABLE kv (k TEXT PRIMARY KEY, v INTEGER); INSERT INTO kv VALUES ('Rings', 5)",
        "CREATE TABLE kv (key TEXT, value INTEGER); INSERT INTO kv VALUES ('Rings', 5)",
        "CREATE TABLE settings (name TEXT, value TEXT)",
    };
    for (const char* sql : layouts) {
        // Clears away the file moved aside in the previous round, so each layout is judged by its
        // own files and warnings.
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.lines.clear();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        {
            SqliteStore s(path);
            EXPECT_TRUE(s.persistent()) << sql;
            EXPECT_FALSE(s.HasKey("Rings")) << sql;
            ASSERT_FALSE(s.movedAside().empty()) << sql;
            EXPECT_TRUE(fs::exists(s.movedAside())) << sql;
            s.SetInt("Rings", 3);
        }
        EXPECT_EQ(log.Count("warning:"), 1) << sql;
        EXPECT_EQ(log.Count("moved it to"), 1) << sql;
        SqliteStore s(path);
        // The replacement file has the store's own layout, so opening it again finds the value and
        // the warning count stays at 1.
        EXPECT_EQ(s.GetInt("Rings"), 3) << sql << ": saved and found again";
        EXPECT_EQ(log.Count("warning:"), 1) << sql;
    }
}

// Values this game never writes, put in the file by hand: each reads as absent, with one
// warning that shows the value as it is stored.
TEST_F(SqliteStoreTest, StoredValuesThatAreNotInt32ReadAsAbsentWithOneWarningEach) {
    // 4294967301 is 2^32 + 5 and would read as 5 if cut to 32 bits; -2147483649 is one below the
    // lowest int. 3e9 goes in as a real, but the column turns it into the integer 3000000000,
    // which is how the warning shows it.
    const struct {
        const char* key;
        const char* sql_value;
        const char* shown;
    } cases[] = {
        {"text", "'abc'", "'abc'"},
        {"real", "2.5", "2.5"},
        {"blob", "x'0102'", "a blob of 2 bytes"},
        {"above", "4294967301", "4294967301"},
        {"three", "3e9", "3000000000"},
        {"below", "-2147483649", "-2147483649"},
    };
    {
        SqliteStore s(path);
        // The lowest value that still fits, next to "below", which misses by one. This store also
        // creates the table that the rows below go into.
        s.SetInt("fits", -2147483647 - 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& c : cases) {
        const std::string sql =
            std::string("INSERT INTO kv VALUES ('") + c.key + "', " + c.sql_value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);

    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("fits"), -2147483647 - 1);
    for (const auto& c : cases) {
        EXPECT_FALSE(s.HasKey(c.key)) << c.key;
        EXPECT_EQ(s.GetInt(c.key, 11), 11) << c.key;
        // Each key is read twice above but warned about once. The space at the end of the pattern
        // makes the stored value match to its last character.
        EXPECT_EQ(log.Count(std::string("\"") + c.key + "\" = " + c.shown + " "), 1)
            << c.key << ": " << (log.lines.empty() ? "" : log.lines.back());
    }
    EXPECT_EQ(log.Count("warning:"), 6);
    s.SetInt("text", 4);
    EXPECT_EQ(s.GetInt("text"), 4) << "a save replaces the odd value";
}

// Two games on one data directory: the first is the saved game's one writer; the second
// reads it and keeps its own writes in memory, with one warning, so neither overwrites the
// other's progress. A read in the second must not keep the first from saving.
TEST_F(SqliteStoreTest, TwoGamesSharingTheFileHaveOneWriter) {
    SqliteStore first(path);
    first.SetInt("Rings", 1);
    ASSERT_TRUE(first.HasKey("Rings"));
    EXPECT_EQ(first.access(), StoreAccess::Saving);

    {
        SqliteStore second(path);
        EXPECT_EQ(second.access(), StoreAccess::AnotherGame);
        EXPECT_FALSE(second.persistent());
        EXPECT_EQ(second.GetInt("Rings"), 1) << "the second game reads the saved game";
        {
            StoreBatch b(second);
            second.SetInt("Rings", 2);
            second.SetInt("BestRound", 4);
        }
        EXPECT_EQ(second.GetInt("Rings"), 2) << "and plays on with its own";
        EXPECT_EQ(log.Count("warning:"), 1);
        EXPECT_EQ(log.Count("another game is using the saved game in " + path), 1);
        first.SetInt("SoundOn", 0);  // while the second has read
        EXPECT_EQ(second.GetInt("SoundOn", -1), 0);
    }
    EXPECT_EQ(log.Count("warning:"), 1) << log.lines.back();

    // The file holds the first game's writes only.
    SqliteStore reader(path);
    EXPECT_EQ(reader.GetInt("Rings"), 1);
    EXPECT_FALSE(reader.HasKey("BestRound"));
    EXPECT_EQ(reader.GetInt("SoundOn", -1), 0);
}

// The writer's lock holds across processes and goes with its process, however it ends
// (here killed): the next game writes.
TEST_F(SqliteStoreTest, WriterLockGoesWithTheWriter) {
    SignallingChild child([&](SignallingChild& self) {
        SqliteStore holder(path);
        self.Tell(holder.access() == StoreAccess::Saving ? 'w' : 'r');
        ::pause();
    });
    ASSERT_GE(child.pid, 0);
    EXPECT_EQ(child.Heard(), 'w');
    {
        SqliteStore meanwhile(path);
        EXPECT_EQ(meanwhile.access(), StoreAccess::AnotherGame);
    }
    ASSERT_TRUE(child.Kill());
    SqliteStore after(path);
    EXPECT_EQ(after.access(), StoreAccess::Saving);
    EXPECT_EQ(log.Count("warning:"), 1);
}

// Another program holds the file's write lock for longer than a save waits: the saves made
// meanwhile are kept, with one warning, and written at the next chance (a later save, or the
// quit), and until then they read back.
TEST_F(SqliteStoreTest, SaveThatFindsTheFileLockedIsWrittenAtTheNextChance) {
    for (const bool at_quit : {false, true}) {
        fs::remove(path);
        log.lines.clear();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        auto stored = [&](const char* key) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(other, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
            sqlite3_finalize(st);
            return v;
        };
        {
            SqliteStore s(path);
            s.SetInt("Rings", 1);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            for (const int rings : {5, 6}) {  // two wins while it is locked
                StoreBatch b(s);
                s.SetInt("Rings", rings);
                s.SetInt("BestRound", rings - 4);
            }
            EXPECT_EQ(s.GetInt("Rings"), 6);
            EXPECT_TRUE(s.hasPending());
            EXPECT_EQ(log.Count("warning:"), 1);
            EXPECT_EQ(log.Count("database is locked"), 1);
            ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            EXPECT_EQ(stored("Rings"), 1) << "nothing reached the file while it was locked";
            if (at_quit) {
                s.WritePending();
            } else {
                s.SetInt("SoundOn", 0);
                EXPECT_EQ(stored("SoundOn"), 0);
            }
            EXPECT_FALSE(s.hasPending());
            EXPECT_EQ(stored("Rings"), 6);
            EXPECT_EQ(stored("BestRound"), 2);
            EXPECT_EQ(log.Count("saved the progress that was waiting"), 1);
            EXPECT_EQ(log.Count("warning:"), 1);
        }
        sqlite3_close(other);
    }
}

// The quit is the last chance: a store closed with writes waiting writes them.
TEST_F(SqliteStoreTest, WritesWaitingAreWrittenWhenTheStoreCloses) {
    sqlite3* other = nullptr;
    {
        SqliteStore s(path);
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        s.SetInt("Rings", 9);
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("Rings"), 9);
}

}  // namespace
}  // namespace tr
