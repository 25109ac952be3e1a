#pragma once
// The screen layer's opaque shapes (buttons, solid panels) hide the 3D picture under them.
// Before each view's meshes, their rectangles go into the depth buffer at the near plane,
// colour untouched, so the depth test spares every mesh and sky pixel under them: a
// software rasteriser then skips shading what the layer covers anyway.
#include <string>
#include <vector>

#include "platform/gles/shader_program.h"
#include "platform/math.h"

namespace tr::gl {

class OccluderPass {
  public:
    ~OccluderPass();
    bool Init(std::string& error);
    // Rectangles in screen pixels (y up, as the screen layer lays them out).
    void Begin() { rects_.clear(); }
    void Add(const Vec2& min, const Vec2& max);
    bool empty() const { return rects_.empty(); }
    // Draws them into the bound target's depth buffer; the screen is `width` x `height`.
    void Draw(int width, int height);

  private:
    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vec4> rects_;     // min x, min y, max x, max y
    std::vector<Vec2> vertices_;  // two triangles each, in clip space
};

}  // namespace tr::gl
