#pragma once
// The sun's shadow map: the shadow casters in a box ahead of the first camera, drawn from
// the light. Fills the shadow fields of the frame's light parameters when it has drawn.
#include "platform/camera.h"
#include "platform/gles/mesh_pass.h"
#include "platform/gles/render_targets.h"

namespace tr::gl {

class ShadowPass {
  public:
    // Draws the map at `size` x `size` (0: no shadows). Returns the draw calls made.
    int Draw(const FrameContents& frame, const Camera& camera, int size, MeshPass& meshes,
             MeshCache& cache, LightParams& light);

  private:
    ShadowMap map_;
};

}  // namespace tr::gl
