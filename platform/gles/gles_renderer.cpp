#include "platform/gles/gles_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "platform/engine.h"
#include "platform/font.h"
#include "platform/gles/driver_allocations.h"
#include "platform/gles/frame_contents.h"
#include "platform/gles/gpu_cache.h"
#include "platform/gles/mesh_pass.h"
#include "platform/gles/quality_profile.h"
#include "platform/gles/render_targets.h"
#include "platform/gles/shader_program.h"
#include "platform/gles/shader_sources.h"
#include "platform/gles/sky_pass.h"
#include "platform/gles/sprite_batch.h"
#include "platform/gles/sprite_builders.h"
#include "platform/scene.h"

namespace tr {
namespace {

// The box holds only what casts a shadow the player can make out: the runner and the track
// just ahead. Farther shadows are a few pixels under the fog; a small box keeps the map small
// (its clear and its lookups are much of a software rasteriser's frame) at the same detail.
constexpr float kShadowRadius = 50.0f;  // half the side of the sun's shadow box
constexpr float kShadowAhead = 40.0f;   // the box's centre, ahead of the camera
constexpr float kShadowDepth = 600.0f;  // half the box's depth along the light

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

}  // namespace

struct GlesRenderer::Impl {
    gl::MeshCache meshes;
    gl::TextureCache textures;
    gl::MeshPass meshPass;
    gl::SpriteBatch sprites;
    gl::ShaderProgram spriteProgram;
    GLint spViewProj = -1, spCameraPos = -1, spFog = -1, spFogColor = -1, spFogFade = -1,
          spTexture = -1;
    gl::SkyPass sky;
    gl::ShadowMap shadowMap;
    gl::SceneTarget sceneTarget;
    gl::FrameContents frame;
    std::shared_ptr<Texture> dot = MakeDotTexture();
    std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1);
    const Font* font = nullptr;
    int screenW = 720, screenH = 1280;
    GLuint screenFbo = 0;
    bool rendered = false;

    // Sets the sprite program's per-view uniforms.
    void UseSprites(const Mat4& view_proj, const Vec3& cam, const gl::LightParams& light,
                    bool fog) {
        spriteProgram.Use();
        glUniformMatrix4fv(spViewProj, 1, GL_FALSE, &view_proj[0][0]);
        glUniform3fv(spCameraPos, 1, &cam[0]);
        const float span = std::max(light.fogEnd - light.fogStart, 1e-3f);
        glUniform3f(spFog, light.fogStart, 1.0f / span, fog ? 1.0f : 0.0f);
        glUniform3fv(spFogColor, 1, &light.fogColor[0]);
    }
};

GlesRenderer::GlesRenderer() = default;
GlesRenderer::~GlesRenderer() {
    gl::DriverAllocations driver;
    impl_.reset();
}

bool GlesRenderer::Init(std::string& error) {
    gl::DriverAllocations driver;
    impl_ = std::make_unique<Impl>();
    Impl& m = *impl_;
    if (!m.meshPass.Init(error)) return false;
    if (!m.sky.Init(error)) return false;
    if (!m.spriteProgram.Build(gl::shaders::kSpriteVertex, gl::shaders::kSpriteFragment, "", error))
        return false;
    m.spViewProj = m.spriteProgram.Uniform("uViewProj");
    m.spCameraPos = m.spriteProgram.Uniform("uCameraPos");
    m.spFog = m.spriteProgram.Uniform("uFog");
    m.spFogColor = m.spriteProgram.Uniform("uFogColor");
    m.spFogFade = m.spriteProgram.Uniform("uFogFade");
    m.spTexture = m.spriteProgram.Uniform("uTexture");
    m.spriteProgram.Use();
    glUniform1i(m.spTexture, 0);
    m.font = Font::Default();
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const char* name =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_EXT_texture_filter_anisotropic")
            m.textures.SetAnisotropySupported(true);
    }
    if (const std::string e = gl::TakeErrors(); !e.empty()) {
        error = "GL errors while setting up: " + e;
        return false;
    }
    return true;
}

void GlesRenderer::SetScreen(int width, int height, unsigned framebuffer) {
    impl_->screenW = std::max(1, width);
    impl_->screenH = std::max(1, height);
    impl_->screenFbo = framebuffer;
}

void GlesRenderer::Render(Scene& scene) {
    gl::DriverAllocations driver;
    Impl& m = *impl_;
    const int quality = Engine::HasCurrent() ? Engine::Current().settings().qualityLevel : 2;
    const gl::QualityProfile profile = gl::QualityProfile::For(quality);
    const RenderSettings& rs = scene.renderSettings();
    m.textures.SetAnisotropy(profile.anisotropy);
    if (stats_.frames % 120 == 0) {
        m.meshes.Sweep();
        m.textures.Sweep();
    }
    stats_.drawCalls = stats_.shadowDrawCalls = 0;
    stats_.sprites = 0;
    m.meshPass.ResetCounters();
    m.frame.Gather(scene);
    for (Camera* cam : m.frame.cameras) {
        cam->pixelWidth = m.screenW;
        cam->pixelHeight = m.screenH;
    }

    // Light and fog.
    gl::LightParams light;
    light.ambient = rs.ambientColor;
    light.fog = rs.fog;
    light.fogColor = rs.fogColor;
    light.fogStart = rs.fogStart;
    light.fogEnd = rs.fogEnd;
    light.color = Vec3(0);
    if (m.frame.light) {
        light.direction = glm::normalize(m.frame.light->transform().forward());
        light.color = m.frame.light->color * m.frame.light->intensity;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The game's triangles run clockwise seen from the front, and the left-handed view keeps
    // that winding on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    // Shadows from the sun, in a box ahead of the first camera; texel-snapped so they do
    // not shimmer as the camera moves.
    const Camera* first = m.frame.cameras.empty() ? nullptr : m.frame.cameras.front();
    stats_.shadows = false;
    if (profile.shadowMapSize > 0 && m.frame.light && m.frame.light->shadows && first &&
        m.shadowMap.Ensure(profile.shadowMapSize)) {
        const Vec3 dir = light.direction;
        const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Mat4 view = glm::lookAtLH(Vec3(0), dir, up);
        const Transform& ct = first->transform();
        Vec3 c = Vec3(view * Vec4(ct.position() + ct.forward() * kShadowAhead, 1));
        const float texel = 2 * kShadowRadius / float(profile.shadowMapSize);
        c.x = std::floor(c.x / texel) * texel;
        c.y = std::floor(c.y / texel) * texel;
        const Mat4 proj =
            glm::orthoLH_NO(c.x - kShadowRadius, c.x + kShadowRadius, c.y - kShadowRadius,
                            c.y + kShadowRadius, c.z - kShadowDepth, c.z + kShadowDepth);
        const Mat4 light_vp = proj * view;
        m.shadowMap.Bind();
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.0f, 4.0f);
        stats_.shadowDrawCalls = m.meshPass.DrawShadowCasters(m.frame, light_vp, m.meshes);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
        light.shadows = true;
        light.shadowMatrix = bias * light_vp;
        light.shadowViewProj = light_vp;
        light.shadowTexture = m.shadowMap.texture();
        stats_.shadows = true;
    }

    // Where the 3D picture goes: straight to the screen, or a scaled / multisampled target.
    int tw = m.screenW, th = m.screenH;
    bool offscreen = false;
    if (profile.renderScale < 1.0f || profile.msaaSamples > 0) {
        tw = std::max(1, int(float(m.screenW) * profile.renderScale));
        th = std::max(1, int(float(m.screenH) * profile.renderScale));
        offscreen = m.sceneTarget.Ensure(tw, th, profile.msaaSamples) ||
                    m.sceneTarget.Ensure(tw, th, 0);  // no multisampling: still scaled
    }
    if (offscreen) {
        m.sceneTarget.Bind();
    } else {
        tw = m.screenW, th = m.screenH;
        glBindFramebuffer(GL_FRAMEBUFFER, m.screenFbo);
        glViewport(0, 0, tw, th);
    }
    stats_.targetWidth = tw;
    stats_.targetHeight = th;

    if (m.frame.cameras.empty()) {
        glClearColor(rs.clearColor.x, rs.clearColor.y, rs.clearColor.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const GLuint atlas = m.font ? m.textures.Get(m.font->atlas()) : m.textures.Get(m.white);
    const GLuint dot = m.textures.Get(m.dot);
    for (const Camera* cam : m.frame.cameras) {
        glDepthMask(GL_TRUE);
        if (cam->clearColor) {
            glClearColor(cam->background.x, cam->background.y, cam->background.z, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        gl::ViewParams view;
        view.viewProj = cam->ProjectionMatrix() * cam->ViewMatrix();
        view.cameraPos = cam->transform().position();
        view.cameraForward = cam->transform().forward();
        stats_.drawCalls += m.meshPass.DrawOpaque(m.frame, view, light, m.meshes, m.textures);
        if (cam->clearColor && cam->skyTop.w > 0) {
            m.sky.Draw(cam->background, cam->skyTop);
            ++stats_.drawCalls;
        }
        stats_.drawCalls += m.meshPass.DrawBlended(m.frame, view, light, m.meshes, m.textures);

        m.sprites.Begin();
        if (m.font) AddLabels(m.sprites, m.frame, *cam, *m.font, atlas);
        AddParticles(m.sprites, m.frame, *cam, m.textures, dot);
        if (m.sprites.quadCount() > 0) {
            stats_.sprites += m.sprites.quadCount();
            m.UseSprites(view.viewProj, view.cameraPos, light, rs.fog);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            stats_.drawCalls += m.sprites.Draw(m.spFogFade);
            glEnable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
        }
    }
    if (offscreen) m.sceneTarget.Present(m.screenFbo, m.screenW, m.screenH);

    // The screen layer, at the screen's full resolution.
    glViewport(0, 0, m.screenW, m.screenH);
    if (!m.frame.canvases.empty()) {
        Screen screen;
        screen.width = m.screenW;
        screen.height = m.screenH;
        m.sprites.Begin();
        AddScreenLayer(m.sprites, m.frame, screen, m.font, atlas, m.textures);
        if (m.sprites.quadCount() > 0) {
            stats_.sprites += m.sprites.quadCount();
            const Mat4 ortho =
                glm::ortho(0.0f, float(m.screenW), 0.0f, float(m.screenH), -1.0f, 1.0f);
            m.UseSprites(ortho, Vec3(0), light, false);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            stats_.drawCalls += m.sprites.Draw(m.spFogFade);
            glEnable(GL_DEPTH_TEST);
        }
    }
    glDisable(GL_BLEND);

    stats_.drawCalls += stats_.shadowDrawCalls;
    stats_.instances = m.meshPass.instancesDrawn();
    stats_.meshUploads = m.meshes.uploads();
    stats_.textureUploads = m.textures.uploads();
    ++stats_.frames;
    m.rendered = true;
}

bool GlesRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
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
    rgba.resize(raw.size());
    // GL's rows start at the bottom; images start at the top.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.data() + y * row);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace tr
