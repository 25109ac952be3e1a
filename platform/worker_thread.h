#pragma once
// A thread for work that only gets ahead of what would otherwise be done where it is needed
// (the sound clips, made before their first play). The job is handed a flag to stop early;
// the destructor raises it and waits for the job to end. Where the build has no threads (a
// web page built without them) no thread starts and the job never runs: its work is then
// all done where it is needed.
#include <atomic>
#include <functional>
#include <thread>

namespace tr {

class WorkerThread {
  public:
    using Job = std::function<void(const std::atomic<bool>& stop)>;
    explicit WorkerThread(Job job);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

  private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tr
