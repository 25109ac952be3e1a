#pragma once
// The usage-analytics service: a level-started and a level-finished report.
#include <cstdio>
#include <string>
#include <vector>

namespace tr {

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void LevelStarted(const std::string& level) = 0;
    virtual void LevelFinished(const std::string& level, bool completed, float score) = 0;
};

// One JSON object a line, appended to a file:
//   {"event":"level_started","level":"3","time":"2026-12-23T08:00:00Z"}
//   {"event":"level_finished","level":"3","completed":true,"score":12.0,"time":"..."}
class JsonlAnalytics : public Analytics {
  public:
    explicit JsonlAnalytics(std::string path);
    ~JsonlAnalytics() override;
    void LevelStarted(const std::string& level) override;
    void LevelFinished(const std::string& level, bool completed, float score) override;

  private:
    void WriteLine(const std::string& line);
    std::string path_;
    std::FILE* file_ = nullptr;
    bool warned_ = false;
};

// Keeps the reports in memory, for tests.
class RecordingAnalytics : public Analytics {
  public:
    struct Report {
        std::string event;  // "level_started" or "level_finished"
        std::string level;
        bool completed = false;
        float score = 0;
    };
    void LevelStarted(const std::string& level) override {
        reports.push_back({"level_started", level});
    }
    void LevelFinished(const std::string& level, bool completed, float score) override {
        reports.push_back({"level_finished", level, completed, score});
    }
    std::vector<Report> reports;
};

}  // namespace tr
