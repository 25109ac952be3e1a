#pragma once
// Draws the frame's mesh renderers: opaque ones grouped by material and mesh into instanced
// draws, then the blended ones back to front; and the shadow casters into the shadow map.
#include <memory>
#include <string>
#include <vector>

#include "platform/gles/frame_contents.h"
#include "platform/gles/gpu_cache.h"
#include "platform/gles/shader_program.h"
#include "platform/gles/shadow_reach.h"
#include "platform/gles/veil.h"

namespace tr::gl {

struct ViewParams {
    Mat4 viewProj{1};
    Vec3 cameraPos{0};
    Vec3 cameraForward{0, 0, 1};
    int width = 1, height = 1;  // the target's pixels
};

struct LightParams {
    Vec3 direction{0, -1, 0};  // the way the light travels
    Vec3 color{1, 1, 1};       // times intensity; zero without a light
    Vec3 ambient{0.3f};
    bool fog = false;
    Vec3 fogColor{0};
    float fogStart = 0, fogEnd = 1;
    bool shadows = false;
    Mat4 shadowMatrix{1};  // world -> shadow map coordinates
    GLuint shadowTexture = 0;
    Veil veil;  // over the whole picture, folded into its shading
};

class MeshPass {
  public:
    MeshPass();
    ~MeshPass();
    bool Init(std::string& error);

    // Returns the draw calls made.
    int DrawOpaque(const FrameContents& frame, const ViewParams& view, const LightParams& light,
                   MeshCache& meshes, TextureCache& textures);
    int DrawBlended(const FrameContents& frame, const ViewParams& view, const LightParams& light,
                    MeshCache& meshes, TextureCache& textures);
    // Also notes where the casters lie in the map: only receivers under them are shadowed.
    int DrawShadowCasters(const FrameContents& frame, const Mat4& light_view_proj, int map_size,
                          MeshCache& meshes);

    // Repeating textures (the tunnel) sampled `taps` times along each pixel's footprint by
    // the shader, instead of by the sampler's own anisotropic filter; 0: by the sampler.
    void SetAnisotropicTaps(int taps) { taps_ = taps; }

    size_t instancesDrawn() const { return instances_drawn_; }
    void ResetCounters() {
        instances_drawn_ = 0;
        reach_.Clear();
    }

  private:
    struct Draw {
        const Material* material;
        const GpuMesh* mesh;
        const Mat4* model;
        GLsizei first, count;  // the indices drawn: the whole mesh or one cluster
        float depth;
        bool shadowed;
        bool last;    // the renderer's drawLast
        float alpha;  // below 1: an opaque mesh drawn see-through, blended (MeshItem::alpha)
    };
    // Part of a big opaque mesh that shadows can fall on, and the pixels where they can.
    struct ShadowRun {
        const Material* material;
        const GpuMesh* mesh;
        const Mat4* model;
        GLsizei first, count;
        PixelRect rect;
        bool drawn;
    };
    struct Program {
        ShaderProgram program;
        GLint viewProj, cameraPos, lightDir, lightColor, ambient, lit, uvScale, fog, shadowMatrix;
        GLint color, emission, fogColor, veil, texture, shadowMap;
    };
    // `triangles`: the range's triangles (world corners), if known (`triangle_count` > 0).
    void AddDraw(const Material* m, const GpuMesh* gpu, const MeshItem& item, GLsizei first,
                 GLsizei count, const Vec3& center, const Vec3& extent, const Vec3 (*triangles)[3],
                 int triangle_count, const ViewParams& view, const LightParams& light);
    void AddShadowRun(const Material* m, const GpuMesh* gpu, const Mat4& model, GLsizei first,
                      GLsizei count, const PixelRect& rect, const ViewParams& view);
    static void DrawRange(const GpuMesh& mesh, GLsizei first, GLsizei count, size_t instances);
    // Where a run's model matrix sits in the instance buffer: with its mesh's draw.
    size_t RunInstance(const ShadowRun& run) const;
    // How program rows tell textures apart: none, sampled once, sampled along the footprint.
    enum Texturing { kPlain = 0, kTextured = 1, kAlongFootprint = 2 };
    Texturing TexturingOf(const Material& m) const;
    // Binds program [texturing][shadowed] with the view's and the material's settings, the
    // material's alpha times `alpha`.
    const Program& Use(int texturing, int shadowed, const Material& m, const ViewParams& view,
                       const LightParams& light, TextureCache& textures, float alpha = 1);
    bool BuildProgram(Program& p, int texturing, bool shadows, std::string& error);
    void Collect(const FrameContents& frame, const ViewParams& view, bool blended,
                 MeshCache& meshes, const LightParams& light);
    int Submit(const ViewParams& view, const LightParams& light, TextureCache& textures,
               bool blended);
    size_t UploadInstances();

    Program programs_[3][2];  // [texturing][shadowed]; the footprint row built when needed
    bool footprint_built_ = false, footprint_refused_ = false;
    int taps_ = 0;
    ShaderProgram depth_;
    GLint depth_view_proj_ = -1;
    GLuint instance_buffer_ = 0;
    size_t instance_capacity_ = 0;
    struct Group {
        size_t first, count;
        float nearest;
        bool last;
    };
    std::vector<Draw> draws_;
    std::vector<ShadowRun> shadow_runs_;
    ShadowReach reach_;         // the casters drawn into this frame's shadow map
    bool prepared_[3][2] = {};  // the view's uniforms are set, per program
    std::vector<Group> groups_;
    std::vector<Mat4> instances_;
    GLuint white_texture_ = 0;
    size_t instances_drawn_ = 0;

    static bool Textured(const Material& m) { return m.texture != nullptr; }
};

}  // namespace tr::gl
