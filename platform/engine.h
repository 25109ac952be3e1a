#pragma once
// The engine: one scene, its clocks, input, timed tasks, trigger contacts and the devices
// (store, analytics, sound, renderer), ticked one frame at a time.
//
// One tick, in this order:
//   1. input      the front end has fed this frame's keys and touches before Tick
//   2. physics    the fixed steps the scaled time owes (none while the time scale is 0):
//                 each runs FixedUpdate on every active component, then the trigger
//                 contacts that began
//   3. sound      the sound device advances by the frame's game time
//   4. update     Update on every active component (Start first, where due), then
//                 LateUpdate on every started one that has it
//   5. tasks      timed tasks whose game-time wait is over are resumed
//   6. destroy    objects destroyed "at end of frame" are removed
//   7. render     the renderer, if there is one, draws the frame
//
// Engine::Current() is the one engine of the process; constructing an engine makes it
// current. Only the scene-wide singletons (scene_singleton.h) look it up: a component
// reaches its own engine through engine(), the renderer through the scene it draws.
#include <memory>
#include <vector>

#include "platform/analytics.h"
#include "platform/app_settings.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/row_table.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/sound_device.h"
#include "platform/tasks.h"
#include "platform/time.h"
#include "platform/worker_thread.h"

namespace tr {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    AppSettings& settings() { return settings_; }
    Screen& screen() { return screen_; }  // kept current by the front end
    TaskRunner& tasks() { return tasks_; }
    Physics& physics() { return physics_; }
    KeyValueStore& store() { return *store_; }
    RowTable& records() { return *records_; }  // kept beside the store, apart from it
    Analytics& analytics() { return *analytics_; }
    SoundDevice& sound() { return *sound_; }
    Renderer* renderer() { return renderer_; }

    // Devices; each has a working default (MemoryStore, MemoryRowTable, RecordingAnalytics, a
    // silent device).
    void SetStore(std::unique_ptr<KeyValueStore> s) { store_ = std::move(s); }
    void SetRecords(std::unique_ptr<RowTable> r) { records_ = std::move(r); }
    void SetAnalytics(std::unique_ptr<Analytics> a) { analytics_ = std::move(a); }
    void SetSoundDevice(std::unique_ptr<SoundDevice> d) { sound_ = std::move(d); }
    void SetRenderer(Renderer* r) { renderer_ = r; }  // not owned

    // Runs a timed task on `owner` (its first step at once).
    void StartCoroutine(Component& owner, std::unique_ptr<Coroutine> task) {
        tasks_.Start(owner, std::move(task), time_.time);
    }

    // Runs `job` on a worker thread that the engine stops and waits for when it goes (see
    // worker_thread.h: only for work that is otherwise done where it is needed).
    void StartWorker(WorkerThread::Job job) {
        workers_.push_back(std::make_unique<WorkerThread>(std::move(job)));
    }

    // One frame of `frame_seconds` of real time (clamped to Time::kMaxFrame).
    void Tick(float frame_seconds);
    // Whether the physics step is running (Time::delta is the fixed step then).
    bool inFixedStep() const { return in_fixed_step_; }

  private:
    Time time_;
    Input input_;
    AppSettings settings_;
    Screen screen_;
    TaskRunner tasks_;
    Physics physics_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<RowTable> records_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<SoundDevice> sound_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Scene> scene_;  // last: its objects are torn down before the devices
    std::vector<std::unique_ptr<WorkerThread>> workers_;
    double fixed_accumulator_ = 0;
    bool in_fixed_step_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace tr
