/*
 * Gathers quads on the CPU as four vertices each and groups neighbours that share a texture, blend
 * mode and kind into runs. Add appends to both lists, Begin empties them, and Draw uploads the
 * vertices in one go and issues one indexed call per run. Quads keep the order in which they were
 * added, which is what makes later ones blend over earlier ones. The constructor, the destructor
 * and Draw call GL, so they need a current context.
 */
#include "platform/gles/sprite_batch.h"

#include <cstddef>

namespace tr::gl {
namespace {

// Clamping comes first, so that a colour outside 0..1 cannot wrap round in the byte. Adding a half
// rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
void Pack(const Vec4& c, uint8_t out[4]) {
    for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(Clamp(c[k], 0, 1) * 255.0f + 0.5f);
}

// Pixels from a square solid shape's edges to the rounded edge it is drawn with.
constexpr float kSquareEdgePast = 1.0e4f;

// Corner colours replace `color` when given, so `color` is not consulted then. One translucent
// corner is enough to fail, as its alpha is interpolated across the quad.
bool Opaque(const SpriteQuad& q) {
    if (!q.cornerColors) return q.color.w >= 1;
    for (int k = 0; k < 4; ++k)
        if (q.cornerColors[k].w < 1) return false;
    return true;
}

}  // namespace

SpriteBatch::SpriteBatch() {
    vertices_.reserve(4096);
    runs_.reserve(64);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    // The quads' indices never change: 0 1 2, 2 1 3 for each.
    std::vector<uint16_t> idx(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        // The last quad, 16382, starts at vertex 65528 and ends at 65531, which still fits 16
        // bits.
        const auto b = static_cast<uint16_t>(q * 4);
        const uint16_t quad[6] = {
            b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)};
        for (int k = 0; k < 6; ++k) idx[q * 6 + k] = quad[k];
    }
    // The vertex array records this binding, so it has to be made while vao_ is bound; Draw then
    // binds only vao_ to get the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 2), idx.data(),
                 GL_STATIC_DRAW);
    // Each attribute pointer captures the buffer bound here. Draw later gives vbo_ a new store
    // under the same name, so the pointers stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto at = [](size_t o) { return reinterpret_cast<const void*>(o); };
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(SpriteVertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, shape)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, params)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void SpriteBatch::Begin() {
    vertices_.clear();
    runs_.clear();
}

void SpriteBatch::Add(const SpriteQuad& q, GLuint texture, SpriteBlend blend) {
    // Quads past the limit are dropped, since the index buffer has no entries for them.
    if (quadCount() >= kMaxQuads) return;
    const auto quad = static_cast<uint32_t>(quadCount());
    const bool rounded = q.cornerRadius > 0;
    // Order decides here: an outline edge of zero or more makes the quad text whatever else is
    // set, and a solid shape with round corners stays Solid, its radius travelling in `params`.
    const SpriteKind kind = q.outlineEdge >= 0 ? SpriteKind::Text
                            : q.solid          ? SpriteKind::Solid
                            : rounded          ? SpriteKind::Rounded
                                               : SpriteKind::Plain;
    // A solid square-cornered shape is drawn as a rounded one whose edge lies far outside it,
    // so every pixel it covers keeps its whole alpha.
    const bool square_solid = kind == SpriteKind::Solid && !rounded;
    const Vec2 edge_past = square_solid ? Vec2(kSquareEdgePast) : Vec2(0);
    // A solid square-cornered shape at full alpha covers its pixels whole: blending it would
    // read every pixel under it only to weigh it by zero.
    if (square_solid && blend == SpriteBlend::Alpha && Opaque(q)) blend = SpriteBlend::Opaque;
    // Only the last run can grow. Textures A, B, A make three runs, because joining the third to
    // the first would draw it under B.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend ||
        runs_.back().kind != kind)
        runs_.push_back({texture, blend, kind, quad, 0});
    ++runs_.back().count;
    const Vec2 uv[4] = {q.uvMin, Vec2(q.uvMax.x, q.uvMin.y), Vec2(q.uvMin.x, q.uvMax.y), q.uvMax};
    const Vec2 sign[4] = {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};
    for (int k = 0; k < 4; ++k) {
        SpriteVertex v;
        v.position = q.corner[k];
        v.uv = uv[k];
        Pack(q.cornerColors ? q.cornerColors[k] : q.color, v.color);
        Pack(q.outline, v.outline);
        // Turns the corner's sign into a 0..1 weight between shapeMin and shapeMax. A piece
        // spanning 0.8 to 1 in x gets 0.8 at its left corners and 1 at its right.
        const Vec2 at = glm::mix(q.shapeMin, q.shapeMax, (sign[k] + 1.0f) * 0.5f);
        v.shape = Vec4(at * q.halfSize, q.halfSize + edge_past);
        v.params = Vec2(rounded ? q.cornerRadius : 0.0f, q.outlineEdge);
        vertices_.push_back(v);
    }
}

int SpriteBatch::Draw(const SpritePrograms& programs) {
    if (runs_.empty()) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(SpriteVertex));
    // A fresh store each time, so the GPU never waits for the previous draw's data.
    if (quadCount() > capacity_)
        capacity_ = quadCount() * 2 > kMaxQuads ? kMaxQuads : quadCount() * 2;
    // Allocates the whole capacity although only `bytes` are filled. Growth doubles up to the
    // limit: 100 quads reserve 200, and 9000 reserve 16383.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(SpriteVertex)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    int calls = 0;
    for (const Run& r : runs_) {
        if (r.blend == SpriteBlend::Opaque) {
            glDisable(GL_BLEND);
            programs.Use(r.kind, 0.0f);
        } else if (r.blend == SpriteBlend::Additive) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            programs.Use(r.kind, 1.0f);
        } else {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives
            // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            programs.Use(r.kind, 0.0f);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, r.texture);
        // Runs count in quads, the offset in bytes: six two-byte indices each, so a run starting
        // at quad 10 begins at byte 120.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(r.count * 6), GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(static_cast<size_t>(r.first) * 6 * sizeof(uint16_t)));
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace tr::gl
