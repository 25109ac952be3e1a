// A game that is not the saved game's writer says so on screen as it starts.
#include <gtest/gtest.h>

#include "platform/ui_layer.h"
#include "tests/support/game_fixture.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

class NotTheWriter : public MemoryStore {
  public:
    StoreAccess access() const override { return StoreAccess::AnotherGame; }
};

class StoreNotice : public GameFixture {
  protected:
    void BeforeScene() override {
        if (another_game_) engine->SetStore(std::make_unique<NotTheWriter>());
    }
    bool another_game_ = true;
};

TEST_F(StoreNotice, ASecondGameOnTheSavedGameSaysItDoesNotSave) {
    Frame();
    UIController& ui = archon().UIController();
    ASSERT_TRUE(ui.MessagePanel->activeSelf());
    EXPECT_EQ(ui.MessageText->text, Strings::Get("NOTICE_OTHER_COPY"));
}

class StoreNoticeWriter : public StoreNotice {
  protected:
    void BeforeScene() override {
        another_game_ = false;
        StoreNotice::BeforeScene();
    }
};

TEST_F(StoreNoticeWriter, TheWriterIsToldNothing) {
    Frame();
    EXPECT_FALSE(archon().UIController().MessagePanel->activeSelf());
}

}  // namespace
}  // namespace tr::test
