// The levels' records: the round-over card after a win, the level select's mark, and the
// records file beside the saved game (kept across a restart, moved aside when damaged, the
// saved game's keys untouched).
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/sqlite_row_table.h"
#include "platform/sqlite_store.h"
#include "tests/support/test_dir.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<SqliteRowTable> OpenRecords(const fs::path& file) {
    return std::make_unique<SqliteRowTable>(file.string(), "records", "level",
                                            LevelRecords::Columns());
}

class LevelRecordsTest : public MenuFixture {
  protected:
    void BeforeScene() override {
        if (!file.empty()) engine->SetRecords(OpenRecords(file));
    }
    // Level index 2 played for `frames` frames with `rings` collected, then ended.
    void Play(bool won, int rings, int frames) {
        NoContacts();
        ui().EnterLevel(2);
        Frames(frames);
        runner().SetTotalRings(rings);
        manager().GameOver(won);
        Frame();
    }
    fs::path file;  // empty: the engine's memory table
};

TEST_F(LevelRecordsTest, TheCardShowsTheRecordAndWhenItIsBeaten) {
    // Frames at 1/60 s from the level start to the end of the run: 90 is 1.5 s.
    const struct {
        bool won;
        int rings, frames;
        const char *title, *run;
    } runs[] = {
        {false, 50, 90, "", ""},                        // a loss keeps nothing, shows nothing
        {true, 30, 90, "New record!", "x30  0:01.5"},   // the first win
        {true, 20, 60, "Record", "x30  0:01.5"},        // fewer rings, even if faster
        {true, 30, 120, "Record", "x30  0:01.5"},       // as many rings, slower
        {true, 30, 60, "New record!", "x30  0:01.0"},   // as many rings, faster
        {true, 41, 150, "New record!", "x41  0:02.5"},  // more rings
    };
    for (const auto& r : runs) {
        Play(r.won, r.rings, r.frames);
        EXPECT_EQ(ui().RecordTitle->text, r.title) << r.rings << " rings, " << r.frames;
        EXPECT_EQ(ui().RecordRun->text, r.run) << r.rings << " rings, " << r.frames;
        EXPECT_EQ(manager().RecordBeaten(), std::string(r.title) == "New record!");
    }
    // The level select marks level index 2 only (the first page shows indexes 0 to 19).
    ui().ShowLevelSelect(true);
    ASSERT_EQ(ui().GetCurrentLevelPage(), 0);
    for (size_t j = 0; j < ui().LevelRecordMarks.size(); ++j)
        EXPECT_EQ(Shown(ui().LevelRecordMarks[j]), j == 2) << "level index " << j;
}

class RecordsFile : public LevelRecordsTest {
  protected:
    void SetUp() override {
        dir = FreshTestDir("records");
        file = dir / "records.db";
        LevelRecordsTest::SetUp();
    }
    void TearDown() override {
        LevelRecordsTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(RecordsFile, RecordsSurviveARestart) {
    Play(true, 30, 90);
    LevelRecordsTest::TearDown();
    LevelRecordsTest::SetUp();  // a restart on the same file
    const auto record = manager().Records().Get(2);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->rings, 30);
    EXPECT_NEAR(record->seconds, 1.5, 1e-4);  // game time adds frame times as floats
    Play(true, 20, 60);
    EXPECT_EQ(ui().RecordTitle->text, "Record") << "the kept record still stands";
    EXPECT_EQ(ui().RecordRun->text, "x30  0:01.5");
}

void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

TEST(RecordsTable, ADamagedTableIsMovedAsideAndTheSavedGameKept) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool moved;
        size_t rows;  // rows read afterwards
    } cases[] = {
        {"not a database",
         [](const fs::path& f) { std::ofstream(f) << "not a database at all, but long enough"; },
         true, 0},
        {"other columns",
         [](const fs::path& f) { Sql(f, "CREATE TABLE records (level INTEGER, name TEXT)"); }, true,
         0},
        {"a row of text",
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE records (level INTEGER PRIMARY KEY, rings INTEGER NOT NULL, "
                 "seconds REAL NOT NULL, beaten INTEGER NOT NULL);"
                 "INSERT INTO records VALUES (1, 'many', 2.0, 1), (2, 7, 3.5, 2)");
         },
         false, 1},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const fs::path dir = FreshTestDir(std::string("records-") + (c.moved ? "m" : "k"));
        const fs::path progress = dir / "progress.db", records = dir / "records.db";
        SqliteStore(progress.string()).SetInt("Rings", 1234);
        c.damage(records);
        {
            auto table = OpenRecords(records);
            EXPECT_EQ(!table->movedAside().empty(), c.moved) << c.name;
            if (c.moved) {
                EXPECT_TRUE(fs::exists(table->movedAside())) << c.name;
            }
            EXPECT_EQ(table->Rows().size(), c.rows) << c.name;
            EXPECT_TRUE(table->persistent()) << c.name;
            table->Put(5, {12, 40.25, 3});
        }
        EXPECT_GE(log.Count("records.db"), 1) << c.name << ": one warning names the file";
        const auto again = OpenRecords(records)->Rows();
        ASSERT_EQ(again.count(5), 1u) << c.name;
        EXPECT_EQ(again.at(5), (RowTable::Row{12, 40.25, 3})) << c.name;
        // The saved game's file and keys are left as they were.
        SqliteStore store(progress.string());
        EXPECT_TRUE(store.movedAside().empty()) << c.name;
        EXPECT_EQ(store.GetInt("Rings", -1), 1234) << c.name;
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace tr::test
