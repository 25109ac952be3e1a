#pragma once
// Loads the GL driver on a worker thread while the rest of the start goes on. The first EGL
// display a process initialises loads the driver's library (Mesa's software rasteriser
// brings a compiler of its own: some 25 ms of loading and linking); a display initialised
// later finds it loaded. So a headless run initialises a surfaceless display on a worker
// while the scene is built; the front end waits for that before it opens its own offscreen
// window, and ends the spare display once its own holds the driver. Without EGL's
// surfaceless platform nothing is loaded early and nothing changes.
namespace tr::driver_preload {

// Starts the worker (once; later calls do nothing).
void Start();
// Waits for the worker to be done, if one was started.
void Wait();
// Waits, then ends the spare display: after the front end has opened its own.
void End();

}  // namespace tr::driver_preload
