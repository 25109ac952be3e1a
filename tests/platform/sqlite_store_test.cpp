#include "platform/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/game_fixture.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tr-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "progress.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
    test::LogCapture log;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningAndKeysAreNeverSql) {
    const std::string nasty = "x'); DROP TABLE kv; --";
    {
        SqliteStore s(path);
        ASSERT_TRUE(s.persistent());
        EXPECT_FALSE(s.HasKey("Rings"));
        EXPECT_EQ(s.GetInt("Rings", 7), 7);
        s.SetInt("Rings", 120);
        s.SetInt("Rings", -4);
        s.SetInt(nasty, 2147483647);
        s.SetInt("BestRound", -2147483647 - 1);
    }
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("Rings"), -4);
    EXPECT_EQ(s.GetInt(nasty), 2147483647);
    EXPECT_EQ(s.GetInt("BestRound"), -2147483647 - 1);
    EXPECT_TRUE(log.lines.empty());
}

// A process killed in the middle of saving leaves the old progress or the new, never a mix.
TEST_F(SqliteStoreTest, KilledMidSaveLeavesAConsistentDatabase) {
    {
        SqliteStore s(path);
        StoreBatch b(s);
        for (int k = 0; k < 23; ++k) s.SetInt("key" + std::to_string(k), 0);
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteStore s(path);
            for (int round = 1;; ++round) {
                StoreBatch b(s);
                for (int k = 0; k < 23; ++k) s.SetInt("key" + std::to_string(k), round);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60 + 40 * attempt));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        SqliteStore s(path);
        ASSERT_TRUE(s.persistent());
        const int first = s.GetInt("key0", -1);
        for (int k = 1; k < 23; ++k)
            ASSERT_EQ(s.GetInt("key" + std::to_string(k), -1), first) << "key" << k;
    }
}

TEST_F(SqliteStoreTest, CorruptFileIsMovedAsideAndTheGameStartsAfresh) {
    {
        std::ofstream f(path, std::ios::binary);
        f << std::string(4096, 'z');
    }
    SqliteStore s(path);
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(s.HasKey("Rings"));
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
    s.SetInt("Rings", 9);
    EXPECT_EQ(s.GetInt("Rings"), 9);
    EXPECT_EQ(log.Count("warning:"), 1);
}

}  // namespace
}  // namespace tr
