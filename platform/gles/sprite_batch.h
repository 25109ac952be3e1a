#pragma once
// Quads built on the CPU each frame (world labels, particles, the screen layer), uploaded in
// one buffer and drawn as a few runs that share a texture and a blend mode. The vectors keep
// their capacity, so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/gles/gl.h"
#include "platform/gles/sprite_programs.h"
#include "platform/math.h"

namespace tr::gl {

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    uint8_t color[4];
    uint8_t outline[4];
    Vec4 shape;   // offset from the shape's centre and its half size, in pixels
    Vec2 params;  // corner radius; < 0 for shapes, else the outline's edge (distance units)
};

// Opaque: a solid shape at full alpha, which blending would only copy; the batch chooses it.
enum class SpriteBlend { Alpha, Additive, Opaque };

// One quad's description: its four corners (bottom left, bottom right, top left, top right).
struct SpriteQuad {
    Vec3 corner[4];
    Vec2 uvMin, uvMax;
    Vec4 color{1, 1, 1, 1};
    const Vec4* cornerColors = nullptr;  // four colours (in corner order) instead of `color`
    Vec4 outline{0, 0, 0, 0};
    float outlineEdge = -1;  // < 0: a shape; else text with its outline's edge
    Vec2 halfSize{0, 0};     // shapes with rounded corners: half size in pixels
    float cornerRadius = 0;
    // The part of the shape this quad covers, its corners as fractions of the half size
    // from the shape's centre: the whole shape by default, one corner of it when a big
    // shape is drawn in pieces.
    Vec2 shapeMin{-1, -1}, shapeMax{1, 1};
    bool solid = false;  // a screen-layer shape in `color` alone: no texture, no fog
};

class SpriteBatch {
  public:
    SpriteBatch();
    ~SpriteBatch();

    void Begin();  // forgets the quads of the previous use
    void Add(const SpriteQuad& quad, GLuint texture, SpriteBlend blend);
    size_t quadCount() const { return vertices_.size() / 4; }
    // Uploads and draws every run with the program of its kind; returns the draw calls.
    // The caller has set the programs' view and the depth state.
    int Draw(const SpritePrograms& programs);

    static constexpr size_t kMaxQuads = 16383;  // 16-bit indices

  private:
    struct Run {
        GLuint texture;
        SpriteBlend blend;
        SpriteKind kind;
        uint32_t first, count;  // quads
    };
    std::vector<SpriteVertex> vertices_;
    std::vector<Run> runs_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t capacity_ = 0;  // quads the GPU buffer holds
};

}  // namespace tr::gl
