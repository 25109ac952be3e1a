/*
 * Creates, binds and frees the GL objects behind the shadow map and the off-screen picture. Both
 * classes keep their objects until Ensure is asked for another size or sample count, so repeating
 * a call costs only a comparison. Ensure has to succeed before Bind or Present: a failed one
 * leaves the names at 0, and framebuffer 0 is the default one. When Ensure builds something it
 * changes the framebuffer binding, so Bind must follow it; Present ends with the screen's
 * framebuffer bound.
 */
#include "platform/gles/render_targets.h"

namespace tr::gl {

GLuint NewTargetTexture(GLint internal_format, int w, int h, GLenum format, GLenum type,
                        GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, w, h, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

ShadowMap::~ShadowMap() { Release(); }

// Zeroed names make a second call do nothing, so a failed Ensure and the destructor can both come
// here. The GL context that made the objects must be current while there is something to delete.
void ShadowMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    size_ = 0;
}

bool ShadowMap::Ensure(int size) {
    if (size == size_ && fbo_) return true;
    Release();
    // Linear filtering with the comparison gives 2x2 percentage-closer filtering for free.
    texture_ = NewTargetTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT,
                                GL_UNSIGNED_INT, GL_LINEAR);
    // With comparison on, a sampler2DShadow lookup returns how far the test passes instead of a
    // depth: a reference of 0.4 against a stored 0.5 is lit, 0.6 is shadowed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // The framebuffer holds depth alone, so colour drawing and reading are both turned off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok)
        Release();
    else
        size_ = size;
    return ok;
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask: if an earlier draw left it off, the old depths would survive
    // the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (resolve_fbo_) glDeleteFramebuffers(1, &resolve_fbo_);
    if (resolve_color_) glDeleteRenderbuffers(1, &resolve_color_);
    fbo_ = color_ = depth_ = resolve_fbo_ = resolve_color_ = 0;
    w_ = h_ = samples_ = 0;
}

bool SceneTarget::Ensure(int w, int h, int samples) {
    if (fbo_ && w == w_ && h == h_ && samples == samples_) return true;
    Release();
    auto make = [&](GLuint& fbo, GLuint& color, GLuint* depth, int s) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        // With `s` at 0 this allocates ordinary single-sample storage, so one path serves both
        // kinds. Colour and depth need the same sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (depth) {
            glGenRenderbuffers(1, depth);
            glBindRenderbuffer(GL_RENDERBUFFER, *depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    bool ok = make(fbo_, color_, &depth_, samples);
    // The resolve side gets no depth buffer, as Present copies only colour.
    if (ok && samples > 0) ok = make(resolve_fbo_, resolve_color_, nullptr, 0);
    if (!ok) {
        Release();
        return false;
    }
    w_ = w, h_ = h, samples_ = samples;
    return true;
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w_, h_);
}

void SceneTarget::Present(GLuint screen_fbo, int sw, int sh) {
    GLuint source = fbo_;
    if (samples_ > 0) {
        // A multisampled picture resolves at its own size and format first.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_fbo_);
        glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolve_fbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen_fbo);
    // Equal sizes are copied pixel for pixel; 640 x 360 onto 1280 x 720 is smoothed by the linear
    // filter.
    glBlitFramebuffer(0, 0, w_, h_, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT,
                      (sw == w_ && sh == h_) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_fbo);
}

}  // namespace tr::gl
