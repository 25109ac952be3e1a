// What the saved game's state makes the game say in the message panel: each notice once, one
// after the other, whether the store says so at the start or later in play.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/ui_layer.h"
#include "tests/support/game_fixture.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

// A store whose access and damaged copy the test sets, at the start or at any frame.
class TestStore : public MemoryStore {
  public:
    StoreAccess access() const override { return access_; }
    std::string damagedCopy() const override { return damaged_copy_; }
    StoreAccess access_ = StoreAccess::Saving;
    std::string damaged_copy_;
};

struct NoticeCase {
    const char* name;
    StoreAccess access_at_start;
    bool damaged;
    StoreAccess access_later;       // from the second second on
    bool up_at_start;               // a notice in the first frame
    std::vector<const char*> told;  // string ids, in the order shown
};

class StoreNotice : public GameFixture, public ::testing::WithParamInterface<NoticeCase> {
  protected:
    void BeforeScene() override {
        auto store = std::make_unique<TestStore>();
        store_ = store.get();
        store_->access_ = GetParam().access_at_start;
        if (GetParam().damaged) store_->damaged_copy_ = "progress.corrupt-20270102T042013Z";
        engine->SetStore(std::move(store));
    }
    TestStore* store_ = nullptr;
};

TEST_P(StoreNotice, EachNoticeIsShownOnceInTurn) {
    const NoticeCase& c = GetParam();
    UIController& ui = archon().UIController();
    // Ten seconds, noting each notice as it comes up; one known at the start is up in the
    // first frame.
    std::vector<std::string> shown;
    bool was_up = false;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame == 60) store_->access_ = c.access_later;
        Frame();
        const bool up = ui.MessagePanel->activeSelf();
        if (frame == 0) {
            EXPECT_EQ(up, c.up_at_start) << c.name;
        }
        if (up && (!was_up || shown.back() != ui.MessageText->text))
            shown.push_back(ui.MessageText->text);
        was_up = up;
    }
    std::vector<std::string> expected;
    for (const char* id : c.told) expected.push_back(Strings::Get(id));
    EXPECT_EQ(shown, expected) << c.name;
}

// clang-format off
const NoticeCase kCases[] = {
    {"saving", StoreAccess::Saving, false, StoreAccess::Saving, false, {}},
    {"another game", StoreAccess::AnotherGame, false, StoreAccess::AnotherGame, true,
     {"NOTICE_OTHER_COPY"}},
    {"refused at the start", StoreAccess::Refused, false, StoreAccess::Refused, true,
     {"NOTICE_NO_SAVING"}},
    {"refused in play", StoreAccess::Saving, false, StoreAccess::Refused, false,
     {"NOTICE_NO_SAVING"}},
    {"damaged", StoreAccess::Saving, true, StoreAccess::Saving, true, {"NOTICE_SAVE_RESET"}},
    {"damaged and refused", StoreAccess::Refused, true, StoreAccess::Refused, true,
     {"NOTICE_SAVE_RESET", "NOTICE_NO_SAVING"}},
    // The desktop's saved game that cannot be written says nothing, as before.
    {"read-only", StoreAccess::ReadOnly, false, StoreAccess::ReadOnly, false, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, StoreNotice, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
}  // namespace tr::test
