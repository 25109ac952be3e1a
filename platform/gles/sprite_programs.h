#pragma once
// The sprite shaders, one per kind of quad (see SpriteKind), with their shared per-view
// uniforms set once for all.
#include <string>

#include "platform/gles/shader_program.h"
#include "platform/gles/veil.h"
#include "platform/math.h"

namespace tr::gl {

// Solid: screen-layer shapes in their colour alone: no texture read and no fog (the screen
// layer has none), which a software rasteriser would otherwise pay on every pixel of every
// panel. Square corners and rounded ones share its program (square ones are rounded by
// nothing), since each program is one more shader a software rasteriser compiles on the
// first frame, several times what a frame of its few extra operations costs.
enum class SpriteKind { Plain = 0, Rounded = 1, Text = 2, Solid = 3 };
constexpr int kSpriteKinds = 4;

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
