/*
 * Builds one vertex and fragment shader pair four times, told apart by preprocessor defines, and
 * feeds the resulting programs their uniforms. Init has to succeed first, since it looks up the
 * locations that the other two methods write to. SetView then gives every program the same view,
 * and Use binds one of them and sets the fog fade, which SetView leaves alone.
 */
#include "platform/gles/sprite_programs.h"

#include <algorithm>

#include "platform/gles/shader_sources.h"

namespace tr::gl {

bool SpritePrograms::Init(std::string& error) {
    // Indexed by the value of SpriteKind, so the order must match: Solid = 3 takes the last entry.
    const char* const defines[kSpriteKinds] = {"", "#define ROUNDED 1\n", "#define TEXT 1\n",
                                               "#define SOLID 1\n#define ROUNDED 1\n"};
    for (int k = 0; k < kSpriteKinds; ++k) {
        Program& p = programs_[k];
        if (!p.program.Build(shaders::kSpriteVertex, shaders::kSpriteFragment, defines[k], error))
            return false;
        p.viewProj = p.program.Uniform("uViewProj");
        p.cameraPos = p.program.Uniform("uCameraPos");
        p.fog = p.program.Uniform("uFog");
        p.fogColor = p.program.Uniform("uFogColor");
        p.fogFade = p.program.Uniform("uFogFade");
        p.veil = p.program.Uniform("uVeil");
        p.program.Use();
        glUniform1i(p.program.Uniform("uTexture"), 0);
    }
    return true;
}

void SpritePrograms::SetView(const Mat4& view_proj, const Vec3& camera, float fog_start,
                             float fog_end, const Vec3& fog_color, bool fog, const Veil& veil) {
    // Keeps the division below finite: fog from 50 to 50 gives a span of 0.001 and a factor of
    // 1000.
    const float span = std::max(fog_end - fog_start, 1e-3f);
    for (const Program& p : programs_) {
        p.program.Use();
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &view_proj[0][0]);
        glUniform3fv(p.cameraPos, 1, &camera[0]);
        glUniform3f(p.fog, fog_start, 1.0f / span, fog ? 1.0f : 0.0f);
        glUniform3fv(p.fogColor, 1, &fog_color[0]);
        glUniform4f(p.veil, veil.add.x, veil.add.y, veil.add.z, veil.keep);
    }
}

void SpritePrograms::Use(SpriteKind kind, float fog_fade) const {
    const Program& p = programs_[static_cast<int>(kind)];
    p.program.Use();
    glUniform1f(p.fogFade, fog_fade);
}

}  // namespace tr::gl
