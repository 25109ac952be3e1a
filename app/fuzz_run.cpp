/*
 * Plays the game with random input drawn from a seed and stops at the first frame that breaks a
 * rule. On each pass the loop draws an input from the controls the last frame left on screen, runs
 * one frame with it, takes a FuzzView of the result and hands that to FuzzInvariants. The
 * analytics wrapper gathers the level reports in a vector owned by the loop, and taking the view
 * empties it, so a view must be taken once per checked frame. The starting balance is written
 * separately, before the app opens its store on the same directory.
 */
#include <climits>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/device_backends.h"
#include "app/fuzz.h"
#include "app/fuzz_input.h"
#include "app/fuzz_invariants.h"
#include "app/game_app.h"
#include "app/quit_signals.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "names/store_keys.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui_event_system.h"
#include "platform/ui_widgets.h"
#include "runner/player_controller.h"
#include "ui/ui_controller.h"

#if !defined(__EMSCRIPTEN__)
#include "app/sdl_front_end.h"  // pictures, unless --no-render
#endif

namespace tr {
namespace {

// Passes the reports on and keeps this frame's for the checks.
class WatchedAnalytics : public Analytics {
  public:
    // Only references to the vector and the set are kept, so both must outlive every report made
    // through this object.
    WatchedAnalytics(std::unique_ptr<Analytics> inner, std::vector<FuzzView::Report>& reports,
                     std::set<std::string>& levels)
        : inner_(std::move(inner)), reports_(reports), levels_(levels) {}
    void LevelStarted(const std::string& level) override {
        // The report is queued before it is passed on, so the order in the vector is the order in
        // which the game reported.
        reports_.push_back({true, false, 0});
        levels_.insert(level);
        inner_->LevelStarted(level);
    }
    void LevelFinished(const std::string& level, bool completed, float score) override {
        reports_.push_back({false, completed, score});
        inner_->LevelFinished(level, completed, score);
    }

  private:
    std::unique_ptr<Analytics> inner_;
    std::vector<FuzzView::Report>& reports_;
    std::set<std::string>& levels_;
};

// The centres of the controls a press would reach, as laid out in the last frame.
std::vector<Vec2> Targets(Engine& engine) {
    std::vector<UiEventSystem*> canvases;
    engine.scene().FindObjectsOfType(canvases);
    std::vector<UiSelectable*> controls;
    engine.scene().FindObjectsOfType(controls);
    std::vector<Vec2> out;
    for (const UiEventSystem* canvas : canvases)
        for (const UiSelectable* control : controls) {
            ScreenRect rect;
            // A control counts only if a press at its centre would reach it, so one covered there
            // by another control is left out.
            if (canvas->FindRect(control, rect) && canvas->HitTest(rect.center()) == control)
                out.push_back(rect.center());
        }
    return out;
}

FuzzView Look(Engine& engine, std::vector<FuzzView::Report>& reports) {
    FuzzView view;
    const GameManager& manager = Archon::Instance().GameManager();
    view.game_started = manager.GameStarted;
    view.game_over = manager.IsGameOver;
    view.balance = manager.Rings();
    view.best_round = manager.BestRound;
    view.skin_in_use = manager.SkinInUse;
    // The shorter of the two lists sets the limit; skins the manager has no entry for stay 0, not
    // owned.
    for (size_t i = 0; i < view.owned.size() && i < manager.OwnedSkins.size(); ++i)
        view.owned[i] = manager.OwnedSkins[i];
    // Without a runner the view keeps its defaults: no rings, angle and distance 0, not in the
    // menu.
    if (const PlayerController* runner = manager.PlayerController.get()) {
        view.run_rings = runner->TotalRings();
        view.rotation = runner->GetRotation();
        view.distance = runner->Distance;
        view.in_menu = runner->InMenu;
    }
    view.time_scale = engine.time().timeScale;
    // The view's list is still empty here, so the swap hands over this frame's reports and leaves
    // the collector empty for the next frame.
    view.reports.swap(reports);
    return view;
}

// Frames each screen was up.
struct ScreenCounts {
    long menu = 0, levels = 0, settings = 0, shop = 0, over = 0, hud = 0, paused = 0;

    // Screens can be up together, so the counts may add up to more than the number of frames.
    void Add(const UIController& ui) {
        auto up = [](const Ref<GameObject>& screen) {
            return screen && screen->activeInHierarchy() ? 1 : 0;
        };
        menu += up(ui.MainMenu);
        levels += up(ui.LevelSelect);
        settings += up(ui.SettingsPanel);
        shop += up(ui.SkinsPanel);
        over += up(ui.RoundOver);
        hud += up(ui.Stats);
        paused += up(ui.PausedPanel);
    }
};

}  // namespace

int PrepareFuzzSave(const std::string& data_dir, uint64_t seed) {
    std::mt19937_64 rng(seed ^ 0x5eed5a7eULL);  // apart from the input's draws
    // Of the ten equally likely picks, 0 to 3 leave the store untouched, 4 to 7 save 0 to 20000
    // rings, and 8 and 9 save at most 300 below INT_MAX. From there a won run of 250 rings, worth
    // 250 + 250 * 4 = 1250, has to stop at the largest int.
    const int pick = std::uniform_int_distribution<int>(0, 9)(rng);
    if (pick < 4) return 0;
    const int rings = pick < 8 ? std::uniform_int_distribution<int>(0, 20000)(rng)
                               : INT_MAX - std::uniform_int_distribution<int>(0, 300)(rng);
    MakeProgressStore(data_dir)->SetInt(store_keys::kRings, rings);
    return rings;
}

int RunFuzz(GameApp& app, uint64_t seed) {
    Engine& engine = app.engine();
    const Options& options = app.options();
    std::vector<FuzzView::Report> reports;
    std::set<std::string> levels;
    // Replaces the analytics that Init set, before the first frame runs, so that no level start is
    // missed.
    engine.SetAnalytics(
        std::make_unique<WatchedAnalytics>(MakeAnalytics(app.dataDir()), reports, levels));

#if !defined(__EMSCRIPTEN__)
    SdlFrontEnd front_end(engine);
    std::string error;
    const bool rendering =
        !options.no_render && front_end.Open({true, options.width, options.height}, error);
    if (!rendering && !options.no_render)
        Log::Warning("no offscreen rendering (" + error + "): the game runs without pictures");
#endif

    const long frames = options.frames.value_or(kDefaultFuzzFrames);
    std::printf("fuzz seed=%llu frames=%ld\n", static_cast<unsigned long long>(seed), frames);
    std::fflush(stdout);

    FuzzInput player(seed);
    FuzzInvariants rules;
    Autopilot pilot;
    ScreenCounts screens;
    bool watching = false;
    long frame = 0;
    // A quit signal ends the loop early but still leads to the summary, where frame is then the
    // number of frames really run.
    for (; frame < frames && !QuitSignal(); ++frame) {
        const bool game = Archon::Exists();
        bool playing = false;
        if (game) {
            const GameManager& manager = Archon::Instance().GameManager();
            playing = manager.GameStarted;
        }
        const Screen& screen = engine.screen();
        const InputFrame input =
            player.Next(game ? Targets(engine) : std::vector<Vec2>{},
                        Vec2(float(screen.width), float(screen.height)), playing);
        engine.input().BeginFrame();
        input.ApplyTo(engine.input());
        // The pilot writes after the random input and before the frame, so its choices win and a
        // recording holds what was really played.
        if (player.pilot()) pilot.Feed(engine);
        app.Frame(input.dt);
#if !defined(__EMSCRIPTEN__)
        if (rendering) front_end.Present();
#endif
        if (!Archon::Exists()) continue;

        FuzzView view = Look(engine, reports);
        screens.Add(Archon::Instance().UIController());
        if (!watching) {
            // The first frame loads the progress: the checks start from it, and from its
            // reports (a level may start in the first frame already).
            watching = true;
            rules.Start(view);
        }
        const std::string broken = rules.Check(view);
        if (!broken.empty()) {
            // Frames count from 0, so a rule broken at frame 41 needs --frames 42 to be reached
            // again.
            std::fprintf(stderr,
                         "tunnel-runner: fuzz seed %llu broke a rule at frame %ld: %s\n"
                         "(the same run again: --fuzz %llu --frames %ld with the same --level "
                         "and an empty --data-dir; --record FILE keeps it as a replay)\n",
                         static_cast<unsigned long long>(seed), frame, broken.c_str(),
                         static_cast<unsigned long long>(seed), frame + 1);
            // The recording is closed here too, so the failing run can be replayed; its result is
            // not needed, as the exit code is 1 already.
            app.Quit();
            app.FinishRecording();
            return 1;
        }
    }
    const FuzzInvariants::Counts& c = rules.counts();
    std::printf(
        "fuzz seed=%llu frames=%ld runs=%ld won=%ld lost=%ld levels=%zu purchases=%ld "
        "doubled=%ld\n",
        static_cast<unsigned long long>(seed), frame, c.runs, c.won, c.lost, levels.size(),
        c.purchases, c.doubled);
    std::printf(
        "fuzz screens menu=%ld levels=%ld settings=%ld shop=%ld over=%ld hud=%ld "
        "paused=%ld\n",
        screens.menu, screens.levels, screens.settings, screens.shop, screens.over, screens.hud,
        screens.paused);
    std::fflush(stdout);
    app.Quit();
    // Even with every rule kept, a recording that could not be written makes the exit code 1.
    return app.FinishRecording() ? 0 : 1;
}

}  // namespace tr
