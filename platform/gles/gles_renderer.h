#pragma once
// The OpenGL ES 3 renderer. Each frame, after the game's tick, it draws the scene from
// every active camera in ascending depth (the main camera, and the skin stage's camera on
// top while that one is active), then the screen layer over everything:
//
//   shadows   at quality 2 and above, the shadow casters near the first camera into the
//             sun's shadow map (the tunnel and other receivers then darken under them)
//   opaque    mesh renderers grouped by material and mesh into instanced draws, lit by the
//             first active Light (directional, along its object's +z) plus the scene's
//             ambient, fogged by distance as the scene's RenderSettings say
//   blended   alpha and additive materials, back to front, with the opaque meshes that
//             would hide the camera's focus drawn see-through (focus_sight.h)
//   sprites   world text labels and particles, as camera-facing (or label-facing) quads
//   screen    UiCanvas trees (see ui_layer.h), in canvas sort order
//
// Meshes and textures are uploaded once and again only when their version() changes. The
// quality level (engine settings) sets shadows, texture detail, the render scale,
// multisampling and particle share (see quality_profile.h). Needs a current GL ES 3 context
// for its whole life.
#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace tr {

struct RenderStats {
    int drawCalls = 0;                      // in the last frame
    int shadowDrawCalls = 0;                // of which in the shadow pass
    size_t instances = 0;                   // mesh instances drawn in the last frame
    size_t sprites = 0;                     // label glyphs, particles and screen-layer quads
    int meshUploads = 0;                    // since start
    int textureUploads = 0;                 // since start
    bool shadows = false;                   // the last frame drew the shadow map
    bool softwareRasteriser = false;        // the GL draws on the CPU
    int targetWidth = 0, targetHeight = 0;  // resolution the 3D picture was drawn at
    long frames = 0;
};

class GlesRenderer : public Renderer {
  public:
    GlesRenderer();
    ~GlesRenderer() override;

    // Compiles the shaders and makes the buffers. False, with the reason, if GL refuses.
    bool Init(std::string& error);
    // The drawable's size in pixels and the framebuffer that shows on screen.
    void SetScreen(int width, int height, unsigned framebuffer = 0);
    // The context was lost, and every GL object with it: forgets them all (deleting does
    // nothing on a lost context). Render draws nothing until RestoreContext.
    void LoseContext();
    // The context is back (current again): builds the programs as Init does. Meshes, textures,
    // the font atlas and the render targets upload again from what the game holds as frames
    // draw them. False, with the reason, if GL refuses.
    bool RestoreContext(std::string& error);
    void Render(Scene& scene) override;
    // The last frame as RGBA rows, the top row first; false before the first frame.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    const RenderStats& stats() const { return stats_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;  // none while the context is lost
    RenderStats stats_;
    struct ScreenTarget {
        int width = 720, height = 1280;
        unsigned framebuffer = 0;
    } screen_;  // kept across a lost context
};

}  // namespace tr
