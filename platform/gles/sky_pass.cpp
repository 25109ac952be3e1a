/*
 * Draws a vertical two-colour gradient at the far depth over the upper half of the view. Init has
 * to succeed before Draw, as it builds the program and the vertex array that Draw binds. Draw
 * leaves blending off, and culling and depth writes on, whatever they were before.
 */
#include "platform/gles/sky_pass.h"

namespace tr::gl {
namespace {

// z equals w, so each vertex lands at depth 1. The max holds the lower band at uBottom, where mix
// would otherwise extrapolate below y = 0.
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 vColor;
void main() {
    vColor = mix(uBottom, uTop, max(aPosition.y, 0.0));
    gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

const char* const kFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

// A failed build returns before any buffer exists, so the handles stay 0 and the destructor skips
// them.
bool SkyPass::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, "", error)) return false;
    bottom_ = program_.Uniform("uBottom");
    top_ = program_.Uniform("uTop");
    // A strip of two bands: the bottom half (plain) and the top half (the gradient).
    const float strip[] = {-1, -1, 1, -1, -1, 0, 1, 0, -1, 1, 1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof strip, strip, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    return true;
}

void SkyPass::Draw(const Vec4& bottom, const Vec4& top) {
    program_.Use();
    glUniform4fv(bottom_, 1, &bottom[0]);
    glUniform4fv(top_, 1, &top[0]);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    // Only the upper band: the lower one is the camera's clear colour already.
    glDrawArrays(GL_TRIANGLE_STRIP, 2, 4);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace tr::gl
