// Every screen drawn offscreen from the real scene: each one shows its own colours where its
// widgets stand. With TUNNEL_SCREENS_DIR set, the pictures are also written there as PNGs
// (that is how the pictures under docs/screens/ are made); TUNNEL_SCREENS_LANGUAGE (fr, es,
// pt, ...) draws them in another language, TUNNEL_SCREENS_SIZE (WxH) at another size, where
// the colours are looked for only on a screen of the test's own shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ui_layer.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"
#include "ui/text_error_controller.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

class MenuScreens : public OffscreenGame {
  public:
    static constexpr int kW = 540, kH = 960;  // half the reference screen

    void SetUp() override {
        if (const char* size = std::getenv("TUNNEL_SCREENS_SIZE")) {
            ASSERT_EQ(std::sscanf(size, "%dx%d", &w_, &h_), 2) << size;
        }
        const char* language = std::getenv("TUNNEL_SCREENS_LANGUAGE");
        Open(w_, h_, [language](Engine& e) {
            e.store().SetInt("Rings", 1250);
            if (language) e.settings().systemLanguage = language;
        });
        if (Ready()) Frames(30);
    }
    // The colours stand where the cases look for them on a portrait screen of 9:16.
    bool OwnShape() const { return w_ * 16 == h_ * 9; }
    UIController& ui() { return Archon::Instance().UIController(); }
    GameManager& manager() { return Archon::Instance().GameManager(); }
    void Play(int level) {
        manager().PlayerController->gameObject().GetComponent<Rigidbody>()->enabled = false;
        ui().EnterLevel(level);
    }
    // Level 2 played for a second, then its run ended, won or lost, with `rings` held; a
    // wall cost (with the rings then held) first tells the card the run was lost at a wall.
    void EndRun(bool won, int rings, int wall_cost = 0, int wall_held = 0) {
        Play(1);
        Frames(60);
        if (wall_cost > 0) ui().NoteWallLoss(wall_cost, wall_held);
        manager().PlayerController->SetTotalRings(rings);
        manager().GameOver(won);
    }
    // The frame as it stands, saved as `name`.png when asked to.
    Picture Shot(const std::string& name) {
        Frames(1);
        Picture p;
        EXPECT_TRUE(front_end->renderer()->ReadPixels(p.rgba, p.width, p.height));
        if (const char* dir = std::getenv("TUNNEL_SCREENS_DIR")) {
            front_end->renderer()->Render(engine->scene());
            std::string error;
            EXPECT_TRUE(front_end->SaveScreenshot(std::string(dir) + "/" + name + ".png", error))
                << error;
        }
        return p;
    }
    // Pixels near a colour in a box given as fractions of the picture (x0, y0 from the
    // bottom left), counted as on the test's own 540 x 960 picture.
    int Near(const Picture& p, float x0, float y0, float x1, float y1, const Vec3& c) const {
        const auto at = [](float f, int n) { return int(f * float(n)); };
        const int64_t n = p.Count(at(x0, w_), at(y0, h_), at(x1, w_), at(y1, h_),
                                  [&](const Vec3& v) { return test::Near(v, c, 0.12f); });
        return int(n * kW * kH / (int64_t(w_) * h_));
    }

    int w_ = kW, h_ = kH;
};

const Vec3 kGreen{0.12f, 0.68f, 0.3f}, kBlue{0.13f, 0.38f, 0.92f}, kGold{1.0f, 0.84f, 0.22f};
const Vec3 kButtonGold{0.98f, 0.74f, 0.12f};

TEST_F(MenuScreens, EachScreenShowsItsWidgets) {
    const struct {
        const char* name;
        std::function<void(MenuScreens&)> open;
        float x0, y0, x1, y1;  // where its telling colour must show
        Vec3 colour;
    } cases[] = {
        {"main-menu", [](MenuScreens&) {}, 0.3f, 0.15f, 0.7f, 0.23f, kGreen},
        {"level-select", [](MenuScreens& t) { t.ui().SelectLevelPressed(); }, 0.1f, 0.65f, 0.9f,
         0.8f, kBlue},
        {"settings", [](MenuScreens& t) { t.ui().SettingsPressed(); }, 0.35f, 0.31f, 0.65f, 0.38f,
         kGreen},
        {"hud",
         [](MenuScreens& t) {
             t.Play(0);
             t.Frames(90);
         },
         0.8f, 0.03f, 0.97f, 0.2f, kBlue},
        // Four seconds in: the second hint card, jump and dash.
        {"hud-second-hint",
         [](MenuScreens& t) {
             t.Play(0);
             t.Frames(240);
         },
         0.8f, 0.03f, 0.97f, 0.2f, kBlue},
        {"paused",
         [](MenuScreens& t) {
             t.Play(1);
             t.Frames(60);
             t.ui().PausePressed();
         },
         0.35f, 0.42f, 0.65f, 0.58f, kGreen},
        {"round-over", [](MenuScreens& t) { t.EndRun(true, 40); }, 0.25f, 0.36f, 0.75f, 0.44f,
         kButtonGold},
        // Lost at an obstacle: the restart button takes the next level's place.
        {"round-over-lost", [](MenuScreens& t) { t.EndRun(false, 0); }, 0.3f, 0.5f, 0.7f, 0.56f,
         kGreen},
        // Lost at a wall of 24 with 3 rings: why, in gold, where the double-rings button
        // stands after a win.
        {"round-over-wall", [](MenuScreens& t) { t.EndRun(false, 0, 24, 3); }, 0.25f, 0.39f, 0.75f,
         0.43f, kGold},
        {"skin-shop",
         [](MenuScreens& t) {
             t.ui().ShowSkins(true);
             t.ui().NextSkin();
             t.ui().NextSkin();
         },
         0.15f, 0.09f, 0.85f, 0.16f, kButtonGold},
        {"instructions", [](MenuScreens& t) { t.ui().ShowInstructions(); }, 0.1f, 0.58f, 0.9f,
         0.74f, Vec3(0.05f, 0.06f, 0.16f)},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh game for each case
        SetUp();
        if (!Ready()) return;
        c.open(*this);
        const Picture p = Shot(c.name);
        if (!OwnShape()) continue;
        EXPECT_GT(Near(p, c.x0, c.y0, c.x1, c.y1, c.colour), 200) << c.name;
        // The ring balance shows in the top right corner on every screen.
        EXPECT_GT(Near(p, 0.55f, 0.9f, 1.0f, 1.0f, kGold), 100) << c.name;
        // The round-over card is solid: its bare margin shows nothing of the game behind.
        if (std::string(c.name).rfind("round-over", 0) == 0) {
            const int x0 = int(0.07f * float(w_)), x1 = int(0.09f * float(w_));
            const int y0 = int(0.2f * float(h_)), y1 = int(0.8f * float(h_));
            const Vec3 card(0.05f, 0.06f, 0.16f);
            const int bare =
                p.Count(x0, y0, x1, y1, [&](const Vec3& v) { return test::Near(v, card, 0.01f); });
            EXPECT_EQ(bare, (x1 - x0) * (y1 - y0)) << c.name;
        }
    }
}

// What the main menu, the settings, a loss, the shop, the pause panel and the level select
// tell a player, drawn at four screen shapes (a phone on its side among them): each telling
// colour shows inside the rectangle of the widget that carries it. With TUNNEL_SCREENS_DIR set the
// pictures are written as NAME-WxH.png.
class ToldScreens : public MenuScreens {
  public:
    void SetUp() override {}  // each case opens its own screen shape
    void OpenAt(int w, int h) {
        Open(w, h, [](Engine& e) {
            e.store().SetInt("Rings", 1250);
            e.store().SetInt("BestRound", 5);  // level 6 as shown, on the first page
        });
        if (Ready()) Frames(30);
    }
    // Pixels near `colour` inside the widget's rectangle as laid out on this screen.
    int NearIn(const Picture& p, const GameObject& widget, const Vec3& colour) {
        const UiRect* rect = widget.GetComponent<UiRect>();
        EXPECT_NE(rect, nullptr) << widget.name();
        if (!rect || !widget.activeInHierarchy()) return 0;
        const ScreenRect r = UiLayout::Resolve(*rect, engine->screen());
        const int x0 = std::max(0, int(r.min.x)), y0 = std::max(0, int(r.min.y));
        const int x1 = std::min(p.width, int(r.max.x)), y1 = std::min(p.height, int(r.max.y));
        return p.Count(x0, y0, x1, y1, [&](const Vec3& v) { return test::Near(v, colour, 0.12f); });
    }
    GameObject& Find(const Ref<GameObject>& screen, const char* name) {
        GameObject* obj = screen->FindInChildren(name);
        EXPECT_NE(obj, nullptr) << name;
        return obj ? *obj : *screen;
    }
};

const Vec3 kShortRed{1, 0.45f, 0.4f}, kDimmedFace{0.28f, 0.26f, 0.32f};

TEST_F(ToldScreens, MenuSettingsLossShopPauseAndLevelMarksShowAtFourShapes) {
    struct Told {
        GameObject* widget;
        Vec3 colour;
    };
    const struct {
        const char* name;
        std::function<std::vector<Told>(ToldScreens&)> open;
    } cases[] = {
        // The main menu's way on, and the settings' back button.
        {"main-menu",
         [](ToldScreens& t) -> std::vector<Told> {
             return {{&t.Find(t.ui().MainMenu, "Play"), kGreen}};
         }},
        {"settings",
         [](ToldScreens& t) -> std::vector<Told> {
             t.ui().SettingsPressed();
             return {{&t.Find(t.ui().SettingsPanel, "Back"), kGreen},
                     {&t.Find(t.ui().SettingsPanel, "Sound"), kBlue}};
         }},
        // Lost at an obstacle with 3 rings: why, in gold, as after a wall.
        {"round-over-hit",
         [](ToldScreens& t) -> std::vector<Told> {
             t.Play(1);
             t.Frames(60);
             t.ui().NoteHitLoss(5, 3);
             t.manager().PlayerController->SetTotalRings(0);
             t.manager().GameOver(false);
             return {{&t.ui().LossReason->gameObject(), kGold},
                     {&t.ui().LossCost->gameObject(), Vec3(1)}};
         }},
        // A first win of level 2 with 40 rings: a new record, in gold, and its run.
        {"round-over-record",
         [](ToldScreens& t) -> std::vector<Told> {
             t.Play(1);
             t.Frames(60);
             t.manager().PlayerController->SetTotalRings(40);
             t.manager().GameOver(true);
             return {{&t.ui().RecordTitle->gameObject(), kGold},
                     {&t.ui().RecordRun->gameObject(), Vec3(1)}};
         }},
        // Skin 6 costs 1500 of the 1250 held: dimmed, its price in red, and the press says so.
        {"skin-shop-too-dear",
         [](ToldScreens& t) -> std::vector<Told> {
             t.ui().ShowSkins(true);
             for (int i = 0; i < 6; ++i) t.ui().NextSkin();
             t.ui().BuySkinPressed();
             return {{t.ui().BuySkin.get(), kDimmedFace},
                     {&t.ui().BuyButtonText->gameObject(), kShortRed},
                     {&t.ui().ShopMessage->gameObject(), kShortRed}};
         }},
        {"skin-shop-worn",
         [](ToldScreens& t) -> std::vector<Told> {
             t.ui().ShowSkins(true);  // opens on the skin worn
             return {{t.ui().SkinInUseMark.get(), kGold}};
         }},
        {"paused",
         [](ToldScreens& t) -> std::vector<Told> {
             t.Play(1);
             t.Frames(60);
             t.ui().PausePressed();
             return {{&t.Find(t.ui().PausedPanel, "Resume"), kGreen},
                     {&t.Find(t.ui().PausedPanel, "Restart"), kBlue},
                     {&t.Find(t.ui().PausedPanel, "Home"), kBlue}};
         }},
        // The best level (6), the bonus levels 8 and 16 and level 2 with a record on the first
        // page.
        {"level-select",
         [](ToldScreens& t) -> std::vector<Told> {
             t.Play(1);
             t.manager().GameOver(true);
             t.ui().BackFromRoundOverPressed();
             return {{t.ui().LevelBestMarks.at(5).get(), kGold},
                     {t.ui().LevelRecordMarks.at(1).get(), kGold},
                     {t.ui().LevelBonusMarks.at(7).get(), kGold},
                     {t.ui().LevelBonusMarks.at(15).get(), kGold}};
         }},
    };
    for (const auto& size : {Vec2(720, 1280), Vec2(1280, 720), Vec2(1080, 2340), Vec2(844, 390)}) {
        const int w = int(size.x), h = int(size.y);
        for (const auto& c : cases) {
            Close();
            OpenAt(w, h);
            if (!Ready()) return;
            const std::vector<Told> told = c.open(*this);
            const std::string name =
                std::string(c.name) + "-" + std::to_string(w) + "x" + std::to_string(h);
            const Picture p = Shot(name);
            for (const Told& t : told) {
                // 40 pixels, or a twelfth of a badge drawn smaller than that on a small screen.
                const ScreenRect r =
                    UiLayout::Resolve(*t.widget->GetComponent<UiRect>(), engine->screen());
                const int least = std::min(40, int(r.size().x * r.size().y / 12));
                EXPECT_GT(NearIn(p, *t.widget, t.colour), least)
                    << name << ": " << t.widget->name();
            }
        }
    }
}

}  // namespace
}  // namespace tr::test
