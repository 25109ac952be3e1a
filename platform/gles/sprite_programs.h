#pragma once
// The sprite shaders, one per kind of quad (see SpriteKind), with their shared per-view
// uniforms set once for all.
#include <string>

#include "platform/gles/shader_program.h"
#include "platform/math.h"

namespace tr::gl {

enum class SpriteKind { Plain = 0, Rounded = 1, Text = 2 };
constexpr int kSpriteKinds = 3;

class SpritePrograms {
  public:
    bool Init(std::string& error);
    // The view for every kind: its matrix, the camera (for fog) and the fog.
    void SetView(const Mat4& view_proj, const Vec3& camera, float fog_start, float fog_end,
                 const Vec3& fog_color, bool fog);
    // Binds the program of `kind`; `fog_fade` 1 fades out in fog (additive light), 0 tints.
    void Use(SpriteKind kind, float fog_fade) const;

  private:
    struct Program {
        ShaderProgram program;
        GLint viewProj = -1, cameraPos = -1, fog = -1, fogColor = -1, fogFade = -1;
    };
    Program programs_[kSpriteKinds];
};

}  // namespace tr::gl
