#include "platform/ui_layer.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

// Remembers the order of every store operation.
class RecordingStore : public MemoryStore {
  public:
    bool HasKey(const std::string& key) const override {
        ops.push_back("has " + key);
        return MemoryStore::HasKey(key);
    }
    void SetInt(const std::string& key, int32_t value) override {
        ops.push_back("set " + key);
        MemoryStore::SetInt(key, value);
    }
    // The batch calls are noted but not passed on, so each SetInt reaches the memory store at once
    // and just the order is tested.
    void BeginBatch() override { ops.push_back("begin"); }
    void CommitBatch() override { ops.push_back("commit"); }
    // Mutable because HasKey is const and still has to note its call.
    mutable std::vector<std::string> ops;
};

class SavedProgressTest : public GameFixture {
  protected:
    void BeforeScene() override {
        auto s = std::make_unique<RecordingStore>();
        // Raw pointers are kept because the engine takes ownership below, while the tests still
        // have to read the store.
        recording = s.get();
        // The qualified call skips the recording override, so seeding leaves no entry in ops.
        for (auto& [k, v] : seed) s->MemoryStore::SetInt(k, v);
        store = s.get();
        engine->SetStore(std::move(s));
    }
    std::vector<std::pair<std::string, int>> seed;
    RecordingStore* recording = nullptr;
};

std::vector<std::string> SkinKeys(const std::string& op) {
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back(op + " skin" + std::to_string(i));
    return keys;
}

TEST_F(SavedProgressTest, LoadReadsItsKeysInOrderThenWritesRuns) {
    Frame();
    std::vector<std::string> want = {"has SkinInUse", "has Rings"};
    for (auto& k : SkinKeys("has")) want.push_back(k);
    want.push_back("has BestRound");
    want.push_back("set Runs");
    std::vector<std::string> got;
    for (auto& op : recording->ops)
        if (op.find("SoundOn") == std::string::npos) got.push_back(op);
    // Operations after the expected ones are cut off, as the load is checked up to the write of
    // Runs; a list that is too short still fails the comparison.
    got.resize(std::min(got.size(), want.size()));
    EXPECT_EQ(got, want);
}

TEST_F(SavedProgressTest, SaveWritesEveryKeyInOrderInOneBatch) {
    Frame();
    // Drops what the load recorded. The comparison then covers the whole list, so an extra or
    // repeated write fails too.
    recording->ops.clear();
    manager().SaveGame();
    std::vector<std::string> want = {"begin", "set BestRound", "set SkinInUse", "set Rings"};
    for (auto& k : SkinKeys("set")) want.push_back(k);
    want.push_back("commit");
    EXPECT_EQ(recording->ops, want);
}

class LoadedProgressTest : public SavedProgressTest {
  protected:
    void BeforeScene() override {
        seed = {{"skin5", 1}, {"Rings", 250}, {"BestRound", 6}, {"SkinInUse", 5}};
        SavedProgressTest::BeforeScene();
    }
};

TEST_F(LoadedProgressTest, StoredValuesComeBackAndAbsentOnesKeepDefaults) {
    Frame();
    EXPECT_EQ(manager().Rings(), 250);
    EXPECT_EQ(archon().UIController().OwnedRingsText->text, "250x")
        << "loaded through the property";
    EXPECT_EQ(manager().BestRound, 6);
    EXPECT_EQ(manager().SkinInUse, 5);
    // Skins 0 and 1 are not in the seed: a missing key keeps the owned default and is not taken as
    // 0.
    EXPECT_EQ(manager().OwnedSkins[0], 1);
    EXPECT_EQ(manager().OwnedSkins[1], 1);
    EXPECT_EQ(manager().OwnedSkins[5], 1);
    EXPECT_EQ(manager().OwnedSkins[6], 0);
    // Loading does not count as a change; the unlock that follows does.
    EXPECT_FALSE(manager().HasUnsavedProgress());
    manager().UnlockSkin(9);
    EXPECT_TRUE(manager().HasUnsavedProgress());
}

// The largest values the game can hold: they load, and a win on top of the balance stops at
// the largest int instead of wrapping to a negative balance that the next start would drop.
class LargestProgressTest : public SavedProgressTest {
  protected:
    void BeforeScene() override {
        seed = {{"Rings", 2147483640}, {"BestRound", 2147483646}};
        SavedProgressTest::BeforeScene();
    }
};

TEST_F(LargestProgressTest, LoadsAndAWinSaturatesTheBalance) {
    Frame();
    EXPECT_EQ(manager().BestRound, 2147483646);
    ASSERT_EQ(manager().Rings(), 2147483640);
    manager().StartGame(2);
    manager().PlayerController->SetTotalRings(30);  // worth more than the 7 left to the top
    manager().GameOver(true);
    EXPECT_EQ(manager().Rings(), 2147483647);
    EXPECT_EQ(archon().UIController().OwnedRingsText->text, "2147483647x");
    manager().SaveGame();
    EXPECT_EQ(store->GetInt("Rings"), 2147483647);
    EXPECT_EQ(log.Count("warning:"), 0);
}

// Values the game never writes are refused, each with one warning naming its key.
struct BadValue {
    std::string key;
    int value;
};

class BadSavedValueTest : public SavedProgressTest, public ::testing::WithParamInterface<BadValue> {
  protected:
    void BeforeScene() override {
        seed = {{GetParam().key, GetParam().value}};
        SavedProgressTest::BeforeScene();
    }
};

TEST_P(BadSavedValueTest, IsIgnoredWithOneWarning) {
    Frame();
    EXPECT_EQ(manager().SkinInUse, 0);
    EXPECT_EQ(manager().Rings(), 0);
    EXPECT_EQ(manager().BestRound, 0);
    // The defaults stand: the first two skins owned, the others not.
    for (int i = 0; i < GameManager::kSkinCount; ++i)
        EXPECT_EQ(manager().OwnedSkins[static_cast<size_t>(i)], i < 2 ? 1 : 0) << "skin " << i;
    EXPECT_EQ(log.Count("warning: ignoring saved \"" + GetParam().key + "\""), 1);
    EXPECT_EQ(log.Count("warning:"), 1);
    // Loading leaves the store as it found it.
    EXPECT_EQ(store->GetInt(GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, BadSavedValueTest,
                         ::testing::Values(BadValue{"SkinInUse", 20}, BadValue{"SkinInUse", -1},
                                           // A skin the player does not own (skin10 is 0).
                                           BadValue{"SkinInUse", 10}, BadValue{"Rings", -5},
                                           BadValue{"BestRound", -1},
                                           // Its level's shown number would not be an int.
                                           BadValue{"BestRound", 2147483647},
                                           // Skin flags are 0 or 1: -1 could never be bought.
                                           BadValue{"skin0", -1}, BadValue{"skin5", 2}),
                         [](const auto& info) {
                             return info.param.key +
                                    (info.param.value < 0
                                         ? std::string("Negative")
                                         : "Is" + std::to_string(info.param.value));
                         });

}  // namespace
}  // namespace tr::test
