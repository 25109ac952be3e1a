/*
 * Draws a scene by running a fixed series of passes over lists gathered afresh for each frame.
 * Impl owns the GL-side caches, programs and targets, so dropping it is how a lost context is
 * handled, while the screen's size and framebuffer stay outside it and survive. Render keeps a
 * FrameState on its stack: the light in it gains the screen layer's veil and then the shadow data
 * before a camera pass reads it. Each camera gets a View that must be drawn before the next one
 * begins. Passes that change depth, blend or cull state put back what the following pass needs.
 */
#include "platform/gles/gles_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "platform/engine.h"
#include "platform/font.h"
#include "platform/gles/driver_allocations.h"
#include "platform/gles/focus_sight.h"
#include "platform/gles/frame_contents.h"
#include "platform/gles/gpu_cache.h"
#include "platform/gles/mesh_pass.h"
#include "platform/gles/occluder_pass.h"
#include "platform/gles/quality_profile.h"
#include "platform/gles/render_targets.h"
#include "platform/gles/shadow_pass.h"
#include "platform/gles/sky_pass.h"
#include "platform/gles/sprite_batch.h"
#include "platform/gles/sprite_builders.h"
#include "platform/gles/sprite_programs.h"
#include "platform/scene.h"

namespace tr {
namespace {

// A white disc whose alpha falls with the square of the distance left to the rim. Sampling at
// texel centres makes it symmetric: texel (32, 32) lies about 0.022 from the middle and gets alpha
// 243, while the corners lie beyond 1 and clamp to 0.
std::shared_ptr<Texture> MakeDotTexture() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture>(kSize, kSize);
    tex->repeat = false;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float f = Clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0, 1);
            tex->SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(f * f * 255));
        }
    return tex;
}

// Without a sun the colour stays black, so only ambient light is left and the direction is not set
// here.
gl::LightParams LightFor(const RenderSettings& rs, const Light* sun) {
    gl::LightParams light;
    light.ambient = rs.ambientColor;
    light.fog = rs.fog;
    light.fogColor = rs.fogColor;
    light.fogStart = rs.fogStart;
    light.fogEnd = rs.fogEnd;
    light.color = Vec3(0);
    if (sun) {
        light.direction = glm::normalize(sun->transform().forward());
        light.color = sun->color * sun->intensity;
    }
    return light;
}

}  // namespace

struct GlesRenderer::Impl {
    gl::MeshCache meshes;
    gl::TextureCache textures;
    gl::MeshPass meshPass;
    gl::SpriteBatch sprites;
    gl::SpriteBatch screenSprites;  // laid out before the picture: it may veil it
    gl::SpritePrograms spritePrograms;
    gl::SkyPass sky;
    gl::OccluderPass occluders;
    gl::ShadowPass shadows;
    gl::SceneTarget sceneTarget;
    gl::FrameContents frame;
    std::shared_ptr<Texture> dot = MakeDotTexture();
    std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1);
    const Font* font = nullptr;
    int screenW = 720, screenH = 1280;
    GLuint screenFbo = 0;
    bool rendered = false;
    bool software = false;  // the GL draws on the CPU (Mesa's llvmpipe and the like)

    // What every pass of one frame shares.
    struct FrameState {
        // Lives for one Render call. BeginFrame fills most of it, LayOutScreenLayer adds the veil,
        // ShadowPass the shadow data and BeginPicture the target's size.
        gl::QualityProfile profile;
        const RenderSettings* settings;
        gl::LightParams light;
        bool offscreen = false;     // the 3D picture goes to the scene target, then the screen
        int width = 1, height = 1;  // the 3D picture's pixels
        GLuint atlas = 0, dot = 0;
    };
    struct View {
        const Camera* camera;
        gl::ViewParams params;
    };

    void BeginFrame(Scene& scene, FrameState& f, RenderStats& stats);
    void LayOutScreenLayer(FrameState& f);
    void ShadowPass(FrameState& f, RenderStats& stats);
    void BeginPicture(FrameState& f, RenderStats& stats);
    View BeginView(const FrameState& f, const Camera& cam);
    void OpaquePass(const FrameState& f, const View& v, RenderStats& stats);
    void SkyPass(const FrameState& f, const View& v, RenderStats& stats);
    void BlendedPass(const FrameState& f, const View& v, RenderStats& stats);
    void ParticlePass(const FrameState& f, const View& v, RenderStats& stats);
    void EndPicture(const FrameState& f);
    void ScreenLayerPass(RenderStats& stats);
    void EndFrame(RenderStats& stats);
};

GlesRenderer::GlesRenderer() = default;
GlesRenderer::~GlesRenderer() {
    gl::DriverAllocations driver;
    // Reset by hand while the guard lives; left to the member's own destructor, it would run after
    // the guard had ended.
    impl_.reset();
}

bool GlesRenderer::Init(std::string& error) {
    gl::DriverAllocations driver;
    impl_ = std::make_unique<Impl>();
    Impl& m = *impl_;
    // The screen is copied from screen_, so a size set before Init or while the context was lost
    // still applies.
    m.screenW = screen_.width, m.screenH = screen_.height, m.screenFbo = screen_.framebuffer;
    if (!m.meshPass.Init(error)) return false;
    if (!m.sky.Init(error)) return false;
    if (!m.occluders.Init(error)) return false;
    if (!m.spritePrograms.Init(error)) return false;
    m.font = Font::Default();
    // Matches by substring, since drivers add version and CPU details to the name. A null name
    // leaves `software` false.
    if (const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
        const std::string_view r(name);
        for (std::string_view soft : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
            if (r.find(soft) != std::string_view::npos) m.software = true;
    }
    stats_.softwareRasteriser = m.software;
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const char* name =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_EXT_texture_filter_anisotropic")
            m.textures.SetAnisotropySupported(true);
    }
    // Collects errors left pending by the steps above, so a GL failure that no Init reported still
    // fails here.
    if (const std::string e = gl::TakeErrors(); !e.empty()) {
        error = "GL errors while setting up: " + e;
        return false;
    }
    return true;
}

void GlesRenderer::SetScreen(int width, int height, unsigned framebuffer) {
    // The size is kept even without an Impl, for the next Init. Clamping to 1 keeps a zero-sized
    // window from producing empty targets.
    screen_ = {std::max(1, width), std::max(1, height), framebuffer};
    if (!impl_) return;
    impl_->screenW = screen_.width;
    impl_->screenH = screen_.height;
    impl_->screenFbo = screen_.framebuffer;
}

void GlesRenderer::LoseContext() {
    gl::DriverAllocations driver;
    // A null impl_ is the mark of a lost context, which Render, SetScreen and ReadPixels test
    // before using it.
    impl_.reset();
}

bool GlesRenderer::RestoreContext(std::string& error) {
    // Init alone would construct the new Impl before its assignment destroyed the old one.
    LoseContext();  // what is left from before goes first, on either context
    return Init(error);
}

// The frame's passes, in order: the shadow map, then for each camera (by depth) its
// opaque meshes, the sky behind them, blended meshes and particles; then the screen layer,
// which is laid out first, since a translucent backdrop over the whole screen is folded
// into the picture's shading instead of being blended over it.
void GlesRenderer::Render(Scene& scene) {
    if (!impl_) return;  // the context is lost
    gl::DriverAllocations driver;
    Impl& m = *impl_;
    Impl::FrameState f;
    m.BeginFrame(scene, f, stats_);
    // Must come before BeginPicture and the camera passes, which apply the veil to clear colours,
    // sky and shading.
    m.LayOutScreenLayer(f);
    m.ShadowPass(f, stats_);
    // Sets the framebuffer and viewport the camera passes draw into. BeginView sets neither, so
    // this has to follow the shadow map.
    m.BeginPicture(f, stats_);
    for (const Camera* cam : m.frame.cameras) {
        const Impl::View v = m.BeginView(f, *cam);
        m.OpaquePass(f, v, stats_);
        m.SkyPass(f, v, stats_);
        m.BlendedPass(f, v, stats_);
        m.ParticlePass(f, v, stats_);
    }
    m.EndPicture(f);
    m.ScreenLayerPass(stats_);
    m.EndFrame(stats_);
}

void GlesRenderer::Impl::BeginFrame(Scene& scene, FrameState& f, RenderStats& stats) {
    const int quality = scene.engine().settings().qualityLevel;
    f.profile = gl::QualityProfile::For(quality, software);
    f.settings = &scene.renderSettings();
    textures.SetAnisotropy(f.profile.anisotropy);
    textures.SetDetail(f.profile.textures);
    // Runs on frames 0, 120, 240 and so on, as EndFrame does the counting.
    if (stats.frames % 120 == 0) {
        meshes.Sweep();
        textures.Sweep();
    }
    stats.drawCalls = stats.shadowDrawCalls = 0;
    stats.sprites = 0;
    meshPass.ResetCounters();
    frame.Gather(scene, quality);
    // Cameras are given the screen's size, not the possibly smaller target that BeginPicture
    // chooses later.
    for (Camera* cam : frame.cameras) {
        cam->pixelWidth = screenW;
        cam->pixelHeight = screenH;
    }
    f.light = LightFor(*f.settings, frame.light);
    // Without a font the 1x1 texture stands in, so the atlas handle is filled either way.
    f.atlas = font ? textures.Get(font->atlas()) : textures.Get(white);
    f.dot = textures.Get(dot);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The game's triangles run clockwise seen from the front, and the left-handed view keeps
    // that winding on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void GlesRenderer::Impl::LayOutScreenLayer(FrameState& f) {
    // Both start over before the early return, because BeginView and ScreenLayerPass use them even
    // in a frame without canvases and would otherwise repeat the last layout.
    screenSprites.Begin();
    occluders.Begin();
    if (frame.canvases.empty()) return;
    Screen screen;
    screen.width = screenW;
    screen.height = screenH;
    f.light.veil = AddScreenLayer(screenSprites, frame, screen, font, f.atlas, textures, occluders);
}

void GlesRenderer::Impl::ShadowPass(FrameState& f, RenderStats& stats) {
    stats.shadows = false;
    if (frame.cameras.empty()) return;
    // The list is sorted, so this is the camera of lowest depth. The one map made for it serves
    // all the cameras of the frame.
    stats.shadowDrawCalls = shadows.Draw(frame, *frame.cameras.front(), f.profile.shadowMapSize,
                                         meshPass, meshes, f.light);
    stats.shadows = f.light.shadows;
}

// Where the 3D picture goes: straight to the screen, or a scaled / multisampled target.
void GlesRenderer::Impl::BeginPicture(FrameState& f, RenderStats& stats) {
    int tw = screenW, th = screenH;
    const gl::QualityProfile& profile = f.profile;
    if (profile.renderScale < 1.0f || profile.msaaSamples > 0) {
        // Truncates to whole pixels: a 720 x 1280 screen at scale 0.75 gives 540 x 960. The floor
        // of 1 guards tiny screens.
        tw = std::max(1, int(float(screenW) * profile.renderScale));
        th = std::max(1, int(float(screenH) * profile.renderScale));
        f.offscreen = sceneTarget.Ensure(tw, th, profile.msaaSamples) ||
                      sceneTarget.Ensure(tw, th, 0);  // no multisampling: still scaled
    }
    if (f.offscreen) {
        sceneTarget.Bind();
    } else {
        // Also reached when both Ensure calls failed, so the scaled size has to be replaced by the
        // full one.
        tw = screenW, th = screenH;
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        glViewport(0, 0, tw, th);
    }
    stats.targetWidth = f.width = tw;
    stats.targetHeight = f.height = th;
    // With no camera BeginView never runs, and the old picture would stay on the target.
    if (frame.cameras.empty()) {
        const Vec3 c = f.light.veil.Apply(Vec3(f.settings->clearColor));
        glClearColor(c.x, c.y, c.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

GlesRenderer::Impl::View GlesRenderer::Impl::BeginView(const FrameState& f, const Camera& cam) {
    // glClear obeys the depth mask, so a mask left off would keep the previous depth values.
    glDepthMask(GL_TRUE);
    if (cam.clearColor) {
        const Vec3 c = f.light.veil.Apply(Vec3(cam.background));
        glClearColor(c.x, c.y, c.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours of the cameras before it, so this view is layered over theirs with
        // fresh depth.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Follows the clear, which would wipe its result, and is repeated for each camera because each
    // one clears depth.
    occluders.Draw(screenW, screenH);
    View v{&cam, {}};
    v.params.viewProj = cam.ProjectionMatrix() * cam.ViewMatrix();
    // Overwrites the alpha of every mesh item in the shared frame, so views cannot be prepared
    // ahead: a second BeginView would replace the marks of the first.
    gl::MarkFocusOccluders(frame, cam, v.params.viewProj);
    v.params.cameraPos = cam.transform().position();
    v.params.cameraForward = cam.transform().forward();
    v.params.width = f.width;
    v.params.height = f.height;
    return v;
}

void GlesRenderer::Impl::OpaquePass(const FrameState& f, const View& v, RenderStats& stats) {
    stats.drawCalls += meshPass.DrawOpaque(frame, v.params, f.light, meshes, textures);
}

// After the opaque meshes, so that only the pixels nothing covers are shaded.
void GlesRenderer::Impl::SkyPass(const FrameState& f, const View& v, RenderStats& stats) {
    const Camera& cam = *v.camera;
    // A camera that keeps the colours below it gets no sky, which would paint over them. A
    // skyTop.w of zero or less switches the sky off.
    if (!cam.clearColor || cam.skyTop.w <= 0) return;
    sky.Draw(f.light.veil.Apply(cam.background), f.light.veil.Apply(cam.skyTop));
    ++stats.drawCalls;
}

void GlesRenderer::Impl::BlendedPass(const FrameState& f, const View& v, RenderStats& stats) {
    stats.drawCalls += meshPass.DrawBlended(frame, v.params, f.light, meshes, textures);
}

// World labels and particles: camera-facing quads over the blended meshes.
void GlesRenderer::Impl::ParticlePass(const FrameState& f, const View& v, RenderStats& stats) {
    // The quads face one camera, so the batch is refilled for each view.
    sprites.Begin();
    if (font) AddLabels(sprites, frame, *v.camera, *font, f.atlas);
    AddParticles(sprites, frame, *v.camera, textures, f.dot);
    if (sprites.quadCount() == 0) return;
    stats.sprites += sprites.quadCount();
    const gl::LightParams& l = f.light;
    spritePrograms.SetView(v.params.viewProj, v.params.cameraPos, l.fogStart, l.fogEnd, l.fogColor,
                           f.settings->fog, l.veil);
    // Depth testing stays on, so solid meshes still hide the quads, but without depth writes
    // overlapping translucent quads do not cut each other out.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    stats.drawCalls += sprites.Draw(spritePrograms);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void GlesRenderer::Impl::EndPicture(const FrameState& f) {
    // ScreenLayerPass binds no framebuffer itself, so screenFbo must be the bound one from here
    // on.
    if (f.offscreen) sceneTarget.Present(screenFbo, screenW, screenH);
}

// The screen layer, at the screen's full resolution.
void GlesRenderer::Impl::ScreenLayerPass(RenderStats& stats) {
    glViewport(0, 0, screenW, screenH);
    if (screenSprites.quadCount() == 0) return;
    stats.sprites += screenSprites.quadCount();
    // One unit is one pixel with the origin at the bottom left: on a 720 x 1280 screen, (360, 640)
    // lands in the centre.
    const Mat4 ortho = glm::ortho(0.0f, float(screenW), 0.0f, float(screenH), -1.0f, 1.0f);
    // Fog is off and no veil is passed, since the veil darkens only the picture beneath this
    // layer.
    spritePrograms.SetView(ortho, Vec3(0), 0, 1, Vec3(0), false);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    stats.drawCalls += screenSprites.Draw(spritePrograms);
    glEnable(GL_DEPTH_TEST);
    // Culling stays off here; BeginFrame turns it on again.
    glDisable(GL_BLEND);
}

void GlesRenderer::Impl::EndFrame(RenderStats& stats) {
    glDisable(GL_BLEND);
    // Shadow draws are counted apart and added once here, so drawCalls ends as the total for the
    // frame.
    stats.drawCalls += stats.shadowDrawCalls;
    stats.instances = meshPass.instancesDrawn();
    stats.meshUploads = meshes.uploads();
    stats.textureUploads = textures.uploads();
    ++stats.frames;
    rendered = true;
}

bool GlesRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    // A new Impl has drawn nothing yet, so this also fails between a restored context and its
    // first Render.
    if (!impl_ || !impl_->rendered) return false;
    gl::DriverAllocations driver;
    const Impl& m = *impl_;
    width = m.screenW;
    height = m.screenH;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, m.screenFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // The copy below flips the rows: with a height of 3, output row 0 comes from raw row 2.
    rgba.resize(raw.size());
    // GL's rows start at the bottom; images start at the top.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.data() + y * row);
    // Blending leaves arbitrary alpha in the framebuffer; forcing every fourth byte to 255 keeps
    // the saved image opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace tr
