#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once.
#include <string>
#include <string_view>

#include "platform/gles/gl.h"

namespace tr::gl {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles both stages with `defines` ("#define X 1\n" lines) after the version line.
    // False with the compiler's log in `error`.
    bool Build(std::string_view vertex, std::string_view fragment, std::string_view defines,
               std::string& error);
    GLuint id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 when the uniform does not exist (or was optimised away); GL ignores -1.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace tr::gl
