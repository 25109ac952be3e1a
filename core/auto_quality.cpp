/*
 * Passes each frame's times to a QualityGovernor and copies the level it picks into the settings.
 * The governor must agree with the settings on level and budget before it judges a frame;
 * otherwise it is restarted from the level in use.
 */
#include "core/auto_quality.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace tr {
namespace {

// The frame time to hold: the display's, or the target frame rate's where that is lower.
float Budget(const AppSettings& settings, const Screen& screen) {
    // Update calls this only with a refresh rate above 0, so the division holds. 144 Hz with a
    // target of 60 gives 1/60 s, about 16.7 ms.
    int rate = screen.refreshRate;
    if (settings.targetFrameRate > 0) rate = std::min(rate, settings.targetFrameRate);
    return 1.0f / float(rate);
}

}  // namespace

void AutoQuality::Awake() {
    AppSettings& settings = engine().settings();
    if (!settings.IsPhone()) settings.qualityAuto = true;
}

void AutoQuality::Update() {
    Engine& engine = this->engine();
    AppSettings& settings = engine.settings();
    if (!settings.qualityAuto || engine.screen().refreshRate <= 0) {
        // Makes the next frame under Auto restart the governor from the level then set.
        following_ = false;
        return;
    }
    const float budget = Budget(settings, engine.screen());
    if (!following_ || settings.qualityLevel != governor_.level() || budget != governor_.budget()) {
        // Auto just chosen, a level set by someone else, or another display: start from here.
        governor_.Restart(settings.qualityLevel, budget);
        // Restart may settle on another level than it was given; without writing it back, the test
        // above would restart the governor every frame.
        settings.qualityLevel = governor_.level();
        following_ = true;
        Log::Info(std::string("quality Auto: from ") + AppSettings::QualityName(governor_.level()) +
                  ", holding " + std::to_string(std::lround(1.0f / budget)) + " frames a second");
    }
    const Time& time = engine.time();
    const int before = governor_.level();
    // Without a busy time, the whole frame counts as busy.
    const float busy = time.frameBusy > 0 ? time.frameBusy : time.unscaledDelta;
    if (!governor_.Frame(time.unscaledDelta, busy)) return;
    settings.qualityLevel = governor_.level();
    const QualityGovernor::Second& s = governor_.lastSecond();
    char line[200];
    std::snprintf(
        line, sizeof line,
        "quality Auto: %s to %s after %.1f s of Auto (the last second: %d frames, %d late, "
        "%.1f ms a frame, busy %.1f ms, of %.1f ms)",
        AppSettings::QualityName(before), AppSettings::QualityName(governor_.level()),
        governor_.clock(), s.frames, s.late, double(s.frameMs), double(s.busyMs),
        double(budget) * 1000.0);
    Log::Info(line);
}

}  // namespace tr
