#pragma once
// The sky: a vertical gradient behind everything, drawn after the opaque meshes at the far
// plane so that only the pixels nothing covers are shaded (a software rasteriser pays for
// every pixel it fills).
#include <string>

#include "platform/gles/shader_program.h"
#include "platform/math.h"

namespace tr::gl {

class SkyPass {
  public:
    ~SkyPass();
    bool Init(std::string& error);
    // `bottom` (the colour the picture was cleared to) up to the middle of the picture,
    // shading into `top` at the top edge.
    void Draw(const Vec4& bottom, const Vec4& top);

  private:
    ShaderProgram program_;
    GLint bottom_ = -1, top_ = -1;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace tr::gl
