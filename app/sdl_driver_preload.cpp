#include "app/sdl_driver_preload.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <mutex>
#include <thread>

#include "platform/gles/driver_allocations.h"

namespace tr::driver_preload {
namespace {

struct Preload {
    std::mutex m;
    std::thread worker;
    EGLDisplay display = EGL_NO_DISPLAY;  // written by the worker, read after joining it
    bool started = false;

    void Join() {
        std::lock_guard<std::mutex> lock(m);
        if (worker.joinable()) worker.join();
    }
    ~Preload() { Join(); }  // a run that never opened its window
};

Preload& ThePreload() {
    static Preload p;
    return p;
}

}  // namespace

void Start() {
    Preload& p = ThePreload();
    std::lock_guard<std::mutex> lock(p.m);
    if (p.started) return;
    p.started = true;
    try {
        p.worker = std::thread([&p] {
            gl::DriverAllocations driver;  // the driver's own blocks, kept for the process
            EGLDisplay d =
                eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) p.display = d;
        });
    } catch (...) {
        // No thread: the driver loads when the window opens, as it always did.
    }
}

void Wait() { ThePreload().Join(); }

void End() {
    Preload& p = ThePreload();
    p.Join();
    gl::DriverAllocations driver;
    if (p.display != EGL_NO_DISPLAY) eglTerminate(p.display);
    p.display = EGL_NO_DISPLAY;
}

}  // namespace tr::driver_preload
