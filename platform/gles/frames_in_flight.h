#pragma once
// Bounds the frames a driver holds queued. A GL call returns before the picture is drawn,
// and a software rasteriser keeps every frame it is handed (with its vertex and bin data)
// until its threads have drawn it. A window's swap waits for the frame before last; a loop
// without one (headless, benchmarks) calls EndFrame after each frame instead, which fences
// the frame just handed over and waits for the one before it: at most two frames in flight,
// and the one before still overlaps the game's work on the next.
#include "platform/gles/gl.h"

namespace tr::gl {

class FramesInFlight {
  public:
    FramesInFlight() = default;
    ~FramesInFlight();  // needs the context that made the fences
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    void EndFrame();

  private:
    static void Wait(GLsync fence);
    GLsync last_ = nullptr;  // the fence after the latest frame
};

}  // namespace tr::gl
