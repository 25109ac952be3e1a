#pragma once
// Framebuffers the renderer draws into besides the screen: the shadow map, and the scene
// target used when the picture is drawn at a lower resolution or with multisampling and
// then scaled (or resolved) onto the screen.
#include "platform/gles/gl.h"

namespace tr::gl {

// A new `w` x `h` texture with no pixels yet, clamped at its edges and sampled with `filter`
// both ways: what a framebuffer draws into. It is left bound, for settings of the caller's own.
GLuint NewTargetTexture(GLint internal_format, int w, int h, GLenum format, GLenum type,
                        GLint filter);

class ShadowMap {
  public:
    ~ShadowMap();
    // (Re)creates the depth texture at `size` x `size`. False if GL refuses.
    bool Ensure(int size);
    void Bind() const;  // binds the framebuffer and viewport, clears the depth
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

  private:
    void Release();
    GLuint fbo_ = 0, texture_ = 0;
    int size_ = 0;
};

class SceneTarget {
  public:
    ~SceneTarget();
    // (Re)creates colour and depth buffers of `w` x `h` with `samples` (0 = none).
    bool Ensure(int w, int h, int samples);
    void Bind() const;
    // Copies the picture onto `screen_fbo`, scaled to `sw` x `sh`.
    void Present(GLuint screen_fbo, int sw, int sh);
    int width() const { return w_; }
    int height() const { return h_; }

  private:
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint resolve_fbo_ = 0, resolve_color_ = 0;  // multisampled pictures resolve here first
    int w_ = 0, h_ = 0, samples_ = 0;
};

}  // namespace tr::gl
