#pragma once
// Edge smoothing for a picture drawn without multisampling (Ultra on a software rasteriser,
// where 4x multisampling costs several whole frames): the 3D picture is drawn into a texture
// of the screen's size, then copied to the screen through one pass that finds each pixel's
// edge from the brightness around it and blends it with its neighbour across the edge. Flat
// areas and the screen layer drawn after it are untouched. The pass's program is built the first
// time it draws, so the levels that never smooth never compile it.
#include <string>

#include "platform/gles/shader_program.h"

namespace tr::gl {

class EdgeSmoothing {
  public:
    ~EdgeSmoothing();
    // (Re)creates the picture's colour texture and depth buffer at `w` x `h` and binds them,
    // with the viewport. False if GL refuses (the picture then goes straight to the screen).
    bool Begin(int w, int h);
    // The smoothed picture onto `screen_fbo` (bound after), at the same size.
    void End(GLuint screen_fbo);

  private:
    bool Ensure(int w, int h);
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    int w_ = 0, h_ = 0;
    ShaderProgram program_;
    GLint last_ = -1;
    bool built_ = false, refused_ = false;
};

}  // namespace tr::gl
