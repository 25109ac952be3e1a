/*
 * Builds an engine from in-memory and silent default devices, makes it the current one, and
 * advances it frame by frame. Tick turns real time into scaled time, spends that in whole fixed
 * steps, then does the once-per-frame work. Time::delta is shared by both phases, so it is
 * switched to the fixed step before the loop and back afterwards.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/null_sound_device.h"

namespace tr {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : store_(std::make_unique<MemoryStore>()),
      records_(std::make_unique<MemoryRowTable>()),
      analytics_(std::make_unique<RecordingAnalytics>()),
      sound_(std::make_unique<NullSoundDevice>()),
      scene_(std::make_unique<Scene>(*this)),
      previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    workers_.clear();  // stopped and waited for
    // The scene goes first, while the devices its components hold on to still exist.
    scene_.reset();
    tasks_.Clear();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Tick(float frame_seconds) {
    // Clocks.
    const float real = std::clamp(frame_seconds, 0.0f, Time::kMaxFrame);
    time_.unscaledDelta = real;
    time_.unscaledTime += real;
    const float scaled = real * time_.timeScale;
    time_.time += scaled;

    // Physics steps owed by the scaled time, each with its contacts.
    fixed_accumulator_ += scaled;
    in_fixed_step_ = true;
    time_.delta = time_.fixedDelta;
    // With a fixedDelta of 0.02, 0.05 s owed runs two steps and carries 0.01 to the next frame;
    // the 1e-9 stops rounding from delaying a step that is due.
    while (fixed_accumulator_ + 1e-9 >= time_.fixedDelta && time_.timeScale > 0) {
        fixed_accumulator_ -= time_.fixedDelta;
        scene_->RunFixedUpdate();
        physics_.Step(*scene_);
    }
    in_fixed_step_ = false;
    time_.delta = scaled;

    sound_->Update(scaled);
    scene_->RunUpdate();
    scene_->RunLateUpdate();
    tasks_.Resume(time_.time);
    scene_->FlushDestroyed();
    if (renderer_) renderer_->Render(*scene_);
    ++time_.frameCount;
}

}  // namespace tr
