#include "platform/gles/frames_in_flight.h"

namespace tr::gl {

FramesInFlight::~FramesInFlight() {
    if (last_) glDeleteSync(last_);
}

void FramesInFlight::Wait(GLsync fence) {
    // A second at a time: a driver may cap the timeout it accepts.
    constexpr GLuint64 kSecond = 1000000000u;
    GLenum state = GL_TIMEOUT_EXPIRED;
    while (state == GL_TIMEOUT_EXPIRED)
        state = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
}

void FramesInFlight::EndFrame() {
    GLsync now = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (last_) {
        Wait(last_);  // flushes the frame just handed over, so it starts at once
        glDeleteSync(last_);
    } else {
        glFlush();
    }
    last_ = now;
}

}  // namespace tr::gl
