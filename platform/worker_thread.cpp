#include "platform/worker_thread.h"

#include <system_error>

namespace tr {

WorkerThread::WorkerThread(Job job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)job;
#else
    try {
        thread_ = std::thread([this, job = std::move(job)] {
            try {
                job(stop_);
            } catch (...) {
                // Only a head start is lost: what the job did not do is done where needed.
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: the same.
    }
#endif
}

WorkerThread::~WorkerThread() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
}

}  // namespace tr
