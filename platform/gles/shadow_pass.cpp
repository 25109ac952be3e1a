#include "platform/gles/shadow_pass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"

namespace tr::gl {
namespace {

// The box holds only what casts a shadow the player can make out: the runner and the track
// just ahead. Farther shadows are a few pixels under the fog; a small box keeps the map small
// (its clear and its lookups are much of a software rasteriser's frame) at the same detail.
constexpr float kShadowRadius = 50.0f;  // half the side of the sun's shadow box
constexpr float kShadowAhead = 40.0f;   // the box's centre, ahead of the camera
constexpr float kShadowDepth = 600.0f;  // half the box's depth along the light

}  // namespace

int ShadowPass::Draw(const FrameContents& frame, const Camera& camera, int size, MeshPass& meshes,
                     MeshCache& cache, LightParams& light) {
    if (size <= 0 || !frame.light || !frame.light->shadows || !map_.Ensure(size)) return 0;
    // Texel-snapped, so that shadows do not shimmer as the camera moves.
    const Vec3 dir = light.direction;
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Mat4 view = glm::lookAtLH(Vec3(0), dir, up);
    const Transform& ct = camera.transform();
    Vec3 c = Vec3(view * Vec4(ct.position() + ct.forward() * kShadowAhead, 1));
    const float texel = 2 * kShadowRadius / float(size);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const Mat4 proj = glm::orthoLH_NO(c.x - kShadowRadius, c.x + kShadowRadius, c.y - kShadowRadius,
                                      c.y + kShadowRadius, c.z - kShadowDepth, c.z + kShadowDepth);
    const Mat4 light_vp = proj * view;
    map_.Bind();
    // Casters stay off the map's outermost texels, which keep the cleared far depth: lookups
    // beyond the box clamp to them and come out lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    const int calls = meshes.DrawShadowCasters(frame, light_vp, size, cache);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    light.shadows = true;
    light.shadowMatrix = bias * light_vp;
    light.shadowTexture = map_.texture();
    return calls;
}

}  // namespace tr::gl
