// The frame of every visible or audible effect of a played sequence: a level won by the pilot,
// the next level lost by running straight into it, and a restart with Space on the round-over
// screen. The log is compared line by line with tests/golden/effect_order.txt, so a change in
// how the runner, the screens and the sound hear of each other that moves an effect by a frame
// (or swaps two within one) shows as the first line that differs.
//
// TUNNEL_WRITE_GOLDEN=1 writes the file anew: do that only on purpose, and say why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "platform/null_sound_device.h"
#include "platform/text_label.h"
#include "platform/ui_layer.h"
#include "runner/reward_text_controller.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

// Logs every Play with the clip it starts.
class PlayLog : public NullSoundDevice {
  public:
    explicit PlayLog(std::vector<std::string>* plays) : plays_(plays) {}
    void Play(SourceId s) override {
        NullSoundDevice::Play(s);
        if (const auto& clip = source(s).clip) plays_->push_back(clip->name);
    }

  private:
    std::vector<std::string>* plays_;
};

class EffectOrder : public RunnerFixture {
  protected:
    void BeforeScene() override { engine->SetSoundDevice(std::make_unique<PlayLog>(&plays_)); }

    // One line per effect that changed in `frame`, in a fixed order of effects.
    void Record(int frame) {
        std::map<std::string, std::string> now;
        auto shown = [&](const char* what, const Ref<GameObject>& obj) {
            now[what] = obj && obj->activeInHierarchy() ? "on" : "off";
        };
        auto text = [&](const char* what, const Ref<UiText>& label) {
            if (label) now[what] = label->text;
        };
        UIController& screens = ui();
        shown("screen.main_menu", screens.MainMenu);
        shown("screen.level_select", screens.LevelSelect);
        shown("screen.round_over", screens.RoundOver);
        shown("screen.hud", screens.Stats);
        shown("screen.hud_run_parts", screens.HudRunParts);
        shown("screen.paused", screens.PausedPanel);
        shown("screen.hint1", screens.Tut1);
        shown("screen.hint2", screens.Tut2);
        shown("screen.message", screens.MessagePanel);
        shown("screen.next_level", screens.NextLevelButton);
        text("text.rings", screens.RingsText);
        text("text.distance", screens.DistanceText);
        text("text.level", screens.RoundText);
        text("text.balance", screens.OwnedRingsText);
        text("text.result", screens.GameResult);
        text("text.rings_won", screens.RingsWon);
        text("text.loss_reason", screens.LossReason);
        text("text.loss_cost", screens.LossCost);
        PlayerController& runner = player();
        shown("runner.shield", runner.ShieldParticles);
        shown("runner.explosion", runner.Explosion);
        shown("runner.trail", runner.ParticleStream);
        shown("runner.rocket", runner.UpParticleStream);
        shown("runner.dash", runner.DashParticles);
        if (runner.DistanceTextEffect) {
            GameObject& label = runner.DistanceTextEffect->gameObject();
            shown("runner.distance_label", Ref<GameObject>(&label));
        }
        now["runner.win_sequence"] = runner.IsWinSequence() ? "on" : "off";
        now["runner.rings"] = std::to_string(runner.TotalRings());
        now["game.over"] = manager().IsGameOver ? "yes" : "no";
        now["game.started"] = manager().GameStarted ? "yes" : "no";
        now["game.balance"] = std::to_string(manager().Rings());
        now["store.best"] = std::to_string(store->GetInt("BestRound"));
        now["store.rings"] = std::to_string(store->GetInt("Rings"));
        for (const auto& [what, value] : now) {
            auto it = last_.find(what);
            if (it == last_.end() || it->second != value)
                log_.push_back(std::to_string(frame) + " " + what + " = " + value);
        }
        last_ = now;
        for (; analytics_seen_ < analytics->reports.size(); ++analytics_seen_) {
            const auto& r = analytics->reports[analytics_seen_];
            log_.push_back(std::to_string(frame) + " analytics " + r.event + " " + r.level +
                           (r.event == "level_finished" ? (r.completed ? " won" : " lost") : ""));
        }
        for (const std::string& clip : plays_)
            log_.push_back(std::to_string(frame) + " sound " + clip);
        plays_.clear();
    }

    std::vector<std::string> log_;

  private:
    std::vector<std::string> plays_;
    std::map<std::string, std::string> last_;
    size_t analytics_seen_ = 0;
};

std::string GoldenPath() {
    return std::string(TUNNEL_SOURCE_DIR) + "/tests/golden/effect_order.txt";
}

TEST_F(EffectOrder, EveryEffectKeepsItsFrame) {
    int frame = 0;
    auto run = [&](int n, const std::function<void(int)>& feed) {
        for (int i = 0; i < n; ++i) {
            Frames(1, kDt, feed);
            Record(frame++);
        }
    };
    auto nothing = [](int) {};
    run(1, nothing);
    archon().StartGame(2);
    Record(frame++);
    // Level 3 played by the pilot to its win and a moment of the round-over screen.
    Autopilot pilot;
    int limit = 6000;
    while (!manager().IsGameOver && limit-- > 0) run(1, [&](int) { pilot.Feed(*engine); });
    ASSERT_TRUE(manager().IsGameOver);
    run(30, nothing);
    // Enter: the next level, run straight with a jump now and then until it is lost.
    run(1, [&](int) { engine->input().SetKey(Key::Return, true); });
    run(1, nothing);
    limit = 6000;
    int i = 0;
    while (!manager().IsGameOver && limit-- > 0)
        run(1, [&](int) { engine->input().SetKey(Key::Space, (i++ % 90) == 0); });
    ASSERT_TRUE(manager().IsGameOver);
    run(1, [&](int) { engine->input().SetKey(Key::Space, true); });  // the fatal frame's next
    run(30, nothing);
    // Space on the round-over screen: the same level again.
    run(1, [&](int) { engine->input().SetKey(Key::Space, true); });
    run(60, nothing);

    if (const char* w = std::getenv("TUNNEL_WRITE_GOLDEN"); w && *w == '1') {
        std::ofstream out(GoldenPath());
        for (const std::string& line : log_) out << line << "\n";
        GTEST_SKIP() << "wrote " << GoldenPath();
    }
    std::ifstream in(GoldenPath());
    ASSERT_TRUE(in) << "no " << GoldenPath();
    std::vector<std::string> golden;
    for (std::string line; std::getline(in, line);) golden.push_back(line);
    for (size_t k = 0; k < std::min(golden.size(), log_.size()); ++k)
        ASSERT_EQ(log_[k], golden[k]) << "line " << k + 1 << " of the effect log";
    EXPECT_EQ(log_.size(), golden.size());
}

}  // namespace
}  // namespace tr::test
