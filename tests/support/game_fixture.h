#pragma once
// The headless fixture: the real scene from content/, a MemoryStore, RecordingAnalytics,
// a silent sound device and a fixed frame time. Tests drive frames and feed input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace tr::test {

// Collects log lines while alive; silences stderr.
class LogCapture {
  public:
    LogCapture() {
        Log::SetQuiet(true);
        id_ = Log::AddSink([this](const std::string& level, const std::string& text) {
            lines.push_back(level + ": " + text);
        });
    }
    ~LogCapture() {
        Log::RemoveSink(id_);
        Log::SetQuiet(false);
    }
    int Count(const std::string& needle) const {
        int n = 0;
        for (auto& l : lines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;

  private:
    int id_;
};

class GameFixture : public ::testing::Test {
  protected:
    // Override to prepare the engine (store contents, platform) before the scene is built.
    virtual void BeforeScene() {}

    void SetUp() override {
        engine = std::make_unique<Engine>();
        auto s = std::make_unique<MemoryStore>();
        store = s.get();
        engine->SetStore(std::move(s));
        auto a = std::make_unique<RecordingAnalytics>();
        analytics = a.get();
        engine->SetAnalytics(std::move(a));
        BeforeScene();
        BuildGameScene(*engine);
    }
    void TearDown() override { engine.reset(); }

    // Runs frames of `dt` seconds each; `before_each` feeds input for a frame.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            engine->input().BeginFrame();
            engine->Tick(dt);
        }
    }
    void Frame(float dt = 1.0f / 60.0f) { Frames(1, dt); }
    // Runs frames, calling feed(i) between the input's BeginFrame and the tick, so that it can
    // hold keys and add touches for frame i.
    void Frames(int n, float dt, const std::function<void(int)>& feed) {
        for (int i = 0; i < n; ++i) {
            engine->input().BeginFrame();
            feed(i);
            engine->Tick(dt);
        }
    }

    GameManager& manager() { return Archon::Instance().GameManager(); }
    Archon& archon() { return Archon::Instance(); }
    Scene& scene() { return engine->scene(); }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    MemoryStore* store = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

}  // namespace tr::test
