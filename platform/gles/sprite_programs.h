#pragma once
// The sprite shaders, one per kind of quad (see SpriteKind), with their shared per-view
// uniforms set once for all.
#include <string>

#include "platform/gles/shader_program.h"
#include "platform/gles/veil.h"
#include "platform/math.h"

namespace tr::gl {

// The Solid kinds are screen-layer shapes in their colour alone: no texture read and no fog
// (the screen layer has none), which a software rasteriser would otherwise pay on every
// pixel of every panel.
enum class SpriteKind { Plain = 0, Rounded = 1, Text = 2, SolidPlain = 3, SolidRounded = 4 };
constexpr int kSpriteKinds = 5;

class SpritePrograms {
  public:
    bool Init(std::string& error);
    // The view for every kind: its matrix, the camera (for fog), the fog and the veil of
    // the picture the sprites are drawn into (the solid screen-layer kinds take none).
    void SetView(const Mat4& view_proj, const Vec3& camera, float fog_start, float fog_end,
                 const Vec3& fog_color, bool fog, const Veil& veil = {});
    // Binds the program of `kind`; `fog_fade` 1 fades out in fog (additive light), 0 tints.
    void Use(SpriteKind kind, float fog_fade) const;

  private:
    struct Program {
        ShaderProgram program;
        GLint viewProj = -1, cameraPos = -1, fog = -1, fogColor = -1, fogFade = -1, veil = -1;
    };
    Program programs_[kSpriteKinds];
};

}  // namespace tr::gl
