// The game in a web page: the browser calls one frame per display refresh.
//
// The page reads the game's state through tunnel_runner_state() (window.tunnelRunner.state()
// in index.html): a JSON object with the frames run and the game's own milliseconds in a
// frame (the browser's drawing not counted), the level shown to the player, the runner's track
// distance, its angle, the run's rings, the saved balance and best level, the screen up (the
// pause panel is "paused"), the message panel's text while it is up (null otherwise), whether
// the game stands still (`paused`: its time scale is 0), whether the WebGL context is lost,
// and the drawable's size with its touch scale (pixels of the reference screen in one pixel
// of touch movement); and what a player can hit and read there: every visible control's
// rectangle and every visible text's height (its font size), in CSS pixels from the canvas's
// top left.
//
// For tests and tools, as --dt does on the command line: tunnel_runner_fixed_frame_time(seconds)
// plays every frame as that long, whatever the display's pace (0 goes back to it), and
// tunnel_runner_step(frames) runs that many more frames and then holds the game (0 holds it
// now, -1 lets it run freely again), so that a test's touch events land in the frames it means
// however fast the page draws.
#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game_app.h"
#include "app/web_front_end.h"
#include "audio/audio.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui_event_system.h"
#include "platform/ui_layer.h"
#include "platform/ui_widgets.h"
#include "runner/player_controller.h"
#include "track/level.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// 0 desktop, 1 Android, 2 iOS, from the browser's own description.
// clang-format off
EM_JS(int, BrowserPlatform, (), {
    const agent = navigator.userAgent || "";
    if (agent.indexOf("Android") >= 0) return 1;
    if (["iPhone", "iPad", "iPod"].some(function(name) { return agent.indexOf(name) >= 0; }))
        return 2;
    return 0;
});
// clang-format on

// clang-format off
EM_JS(void, SignalFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

GameApp* g_app = nullptr;
WebFrontEnd* g_front_end = nullptr;
double g_last_ms = 0;
long g_frames = 0;
double g_work_ms = 0;       // the game's own time in a frame, smoothed over about 30 frames
float g_fixed_dt = 0;       // seconds; 0: the time between the browser's frames
long g_frames_to_run = -1;  // before the game holds; -1: it runs freely

void RunFrame() {
    const double now = emscripten_get_now();
    float dt = g_frames == 0 ? 1.0f / 60.0f : float((now - g_last_ms) / 1000.0);
    if (g_fixed_dt > 0) dt = g_fixed_dt;
    g_last_ms = now;
    g_front_end->BeginFrame();
    g_app->Frame(dt);
    g_front_end->EndFrame();
    const double work = emscripten_get_now() - now;
    g_app->engine().time().frameBusy = float(work / 1000.0);  // Auto quality's headroom
    g_work_ms = g_frames == 0 ? work : g_work_ms + (work - g_work_ms) / 30.0;
    if (++g_frames == 1) SignalFirstFrame();
    if (g_frames_to_run > 0 && --g_frames_to_run == 0) emscripten_pause_main_loop();
}

void HiddenChanged(bool hidden) {
    if (hidden) {
        // Shown again, the player finds the run at the pause panel, as after a phone call.
        g_app->Interrupt();
        emscripten_pause_main_loop();
    } else {
        g_last_ms = emscripten_get_now();  // the hidden time is not game time
        emscripten_resume_main_loop();
    }
}

const char* ScreenName(UIController& ui) {
    const std::pair<const Ref<GameObject>*, const char*> kScreens[] = {
        {&ui.SettingsPanel, "settings"},
        {&ui.SkinsPanel, "skins"},
        {&ui.PausedPanel, "paused"},
        {&ui.RoundOver, "round_over"},
        {&ui.LevelSelect, "level_select"},
        {&ui.MainMenu, "main_menu"},
        {&ui.Stats, "hud"},
    };
    for (const auto& [screen, name] : kScreens)
        if (screen->get() && (*screen)->activeInHierarchy()) return name;
    return "none";
}

// The controls shown and where, and the texts shown and how high, in CSS pixels.
void AddControls(const UIController& ui, const Screen& screen, nlohmann::json& state) {
    const GameObject& root = ui.gameObject();
    const UiEventSystem* events = root.GetComponent<UiEventSystem>();
    const UiCanvas* canvas = root.GetComponent<UiCanvas>();
    if (!events || !canvas) return;
    const float css = screen.dpiScale > 0 ? screen.dpiScale : 1.0f;  // pixels per CSS pixel
    nlohmann::json controls = nlohmann::json::array();
    for (const UiEventSystem::Item& item : events->shownControls()) {
        const ScreenRect& r = item.rect;
        controls.push_back({{"name", item.control->gameObject().name()},
                            {"x", r.min.x / css},
                            {"y", (float(screen.height) - r.max.y) / css},
                            {"width", r.size().x / css},
                            {"height", r.size().y / css}});
    }
    nlohmann::json texts = nlohmann::json::array();
    const float em = canvas->ScaleFor(screen) / css;
    const auto visit = [&](const auto& self, const GameObject& obj) -> void {
        if (!obj.activeSelf()) return;
        const UiText* t = obj.GetComponent<UiText>();
        if (t && !t->text.empty() && obj.GetComponent<UiRect>())
            texts.push_back({{"text", t->text}, {"height", t->fontSize * em}});
        for (const auto& child : obj.transform().children()) self(self, *child);
    };
    visit(visit, root);
    state["controls"] = std::move(controls);
    state["texts"] = std::move(texts);
}

}  // namespace
}  // namespace tr

extern "C" EMSCRIPTEN_KEEPALIVE const char* tunnel_runner_state() {
    static std::string text;
    nlohmann::json state = {{"ready", false}};
    if (tr::g_app && tr::Archon::Exists()) {
        tr::Archon& archon = tr::Archon::Instance();
        tr::GameManager& manager = archon.GameManager();
        tr::UIController& ui = archon.UIController();
        state = {{"ready", true},
                 {"frames", tr::g_frames},
                 {"frameWorkMs", tr::g_work_ms},
                 {"level", tr::ShownLevel(manager.Round)},
                 {"playing", manager.GameStarted},
                 {"balance", manager.Rings()},
                 {"bestLevel", tr::ShownLevel(manager.BestRound)},
                 {"screen", tr::ScreenName(ui)},
                 {"message", ui.MessagePanel.get() && ui.MessagePanel->activeSelf()
                                 ? nlohmann::json(ui.MessageText->text)
                                 : nlohmann::json()}};
        tr::Engine& engine = tr::g_app->engine();
        const tr::Screen& screen = engine.screen();
        state["paused"] = engine.time().timeScale == 0;
        state["pictureLost"] = tr::g_front_end->pictureLost();
        state["drawable"] = {{"width", screen.width},
                             {"height", screen.height},
                             {"touchScale", screen.TouchScale()}};
        if (tr::Audio::Exists()) state["soundOn"] = tr::Audio::Instance().SoundOn();
        tr::AddControls(ui, screen, state);
        if (tr::PlayerController* player = manager.PlayerController.get()) {
            state["distance"] = player->Distance;
            state["angle"] = player->GetRotation();
            state["rings"] = player->TotalRings();
            state["jumping"] = player->GetJumpTime() > 0;
        }
    }
    text = state.dump();
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tunnel_runner_fixed_frame_time(float seconds) {
    tr::g_fixed_dt = seconds > 0 ? std::min(seconds, tr::Time::kMaxFrame) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void tunnel_runner_step(int frames) {
    tr::g_frames_to_run = frames < 0 ? -1 : frames;
    if (frames == 0)
        emscripten_pause_main_loop();
    else
        emscripten_resume_main_loop();
}

int main() {
    using namespace tr;
    Options options;
    options.platform = static_cast<PlatformId>(BrowserPlatform());
    // The data directory lives in the page's memory: only the log goes there.
    options.dataDir = "/tmp/tunnel-runner";
    static GameApp app(options);
    if (!app.Init()) return 1;
    static WebFrontEnd front_end(app.engine());
    std::string error;
    if (!front_end.Open(error)) Log::Error("no pictures: " + error);
    front_end.OnHiddenChanged(&HiddenChanged);
    front_end.OnPictureLost([] { g_app->Interrupt(); });
    g_app = &app;
    g_front_end = &front_end;
    app.engine().input().BeginFrame();
    // The browser's own pace (requestAnimationFrame); main returns at once.
    emscripten_set_main_loop(&RunFrame, 0, false);
    return 0;
}
