/*
 * Turns a list of pixel rectangles into triangles that write depth and no colour. Init has to
 * succeed first; then each round is Begin, Add for the shapes and Draw, which rebuilds and uploads
 * the vertices afresh. Draw sets fixed state at its end instead of restoring what it found: depth
 * writes on, GL_LEQUAL, culling and colour writes on.
 */
#include "platform/gles/occluder_pass.h"

namespace tr::gl {
namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, -1.0, 1.0); }
)";

const char* const kFragment = R"(
precision mediump float;
void main() {}
)";

}  // namespace

OccluderPass::~OccluderPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool OccluderPass::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, "", error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so vbo_ has to be bound before
    // this call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    return true;
}

void OccluderPass::Add(const Vec2& min, const Vec2& max) {
    if (max.x > min.x && max.y > min.y) rects_.push_back(Vec4(min, max));
}

void OccluderPass::Draw(int width, int height) {
    if (rects_.empty()) return;
    vertices_.clear();
    const Vec2 to_clip(2.0f / float(width), 2.0f / float(height));
    for (const Vec4& r : rects_) {
        // Pixels 0 to width map to -1 to 1: at width 800, x = 200 gives 200 * 2 / 800 - 1 = -0.5.
        const Vec2 a = Vec2(r.x, r.y) * to_clip - 1.0f, b = Vec2(r.z, r.w) * to_clip - 1.0f;
        for (const Vec2& v : {a, Vec2(b.x, a.y), Vec2(a.x, b.y), Vec2(a.x, b.y), Vec2(b.x, a.y), b})
            vertices_.push_back(v);
    }
    program_.Use();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vec2)),
                 vertices_.data(), GL_STREAM_DRAW);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    // GL_ALWAYS replaces whatever depth is there, but GL writes depth only while GL_DEPTH_TEST is
    // enabled, which is left to the caller.
    glDepthFunc(GL_ALWAYS);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace tr::gl
