#include "platform/gles/edge_smoothing.h"

#include "platform/gles/render_targets.h"

namespace tr::gl {
namespace {

// One triangle over the whole screen, from the vertex index alone.
const char* const kVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Five reads, the pixel and its four neighbours, each a plain texel (a filtered read costs a
// software rasteriser four). Where their brightness varies enough, the edge runs along the
// axis it changes least across, and the pixel is blended with its neighbour across the edge
// on the steeper side, by how far the pixel stands out from the mean around it: a pixel
// left alone in a step of the edge blends most, one inside a straight run barely.
const char* const kFragment = R"(
precision highp float;
uniform sampler2D uPicture;
uniform ivec2 uLast;  // the picture's last column and row
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 At(ivec2 p) { return texelFetch(uPicture, clamp(p, ivec2(0), uLast), 0).rgb; }

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 m = At(p);
    vec3 n = At(p + ivec2(0, 1)), s = At(p - ivec2(0, 1));
    vec3 e = At(p + ivec2(1, 0)), w = At(p - ivec2(1, 0));
    float lm = Luma(m), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float lo = min(lm, min(min(ln, ls), min(le, lw)));
    float hi = max(lm, max(max(ln, ls), max(le, lw)));
    float range = hi - lo;
    // Across a horizontal edge the brightness changes up and down.
    bool horizontal = abs(ln - lm) + abs(ls - lm) >= abs(le - lm) + abs(lw - lm);
    float la = horizontal ? ln : le, lb = horizontal ? ls : lw;
    vec3 across = abs(la - lm) >= abs(lb - lm) ? (horizontal ? n : e) : (horizontal ? s : w);
    float stand_out = clamp(abs((ln + ls + le + lw) * 0.25 - lm) / max(range, 1e-4), 0.0, 1.0);
    float blend = smoothstep(0.0, 1.0, stand_out);
    blend = range < max(1.0 / 24.0, hi * 0.125) ? 0.0 : blend * blend * 0.5;
    fragColor = vec4(mix(m, across, blend), 1.0);
}
)";

}  // namespace

EdgeSmoothing::~EdgeSmoothing() {
    Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void EdgeSmoothing::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    w_ = h_ = 0;
}

bool EdgeSmoothing::Ensure(int w, int h) {
    if (fbo_ && w == w_ && h == h_) return true;
    Release();
    color_ = NewTargetTexture(GL_RGBA8, w, h, GL_RGBA, GL_UNSIGNED_BYTE, GL_NEAREST);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        return false;
    }
    w_ = w, h_ = h;
    return true;
}

bool EdgeSmoothing::Begin(int w, int h) {
    if (!built_) {
        built_ = true;
        std::string error;
        refused_ = !program_.Build(kVertex, kFragment, "", error);
        if (!refused_) {
            last_ = program_.Uniform("uLast");
            program_.Use();
            glUniform1i(program_.Uniform("uPicture"), 0);
            glGenVertexArrays(1, &vao_);
        }
    }
    if (refused_ || !Ensure(w, h)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w, h);
    return true;
}

void EdgeSmoothing::End(GLuint screen_fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, screen_fbo);
    glViewport(0, 0, w_, h_);
    program_.Use();
    glUniform2i(last_, w_ - 1, h_ - 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace tr::gl
