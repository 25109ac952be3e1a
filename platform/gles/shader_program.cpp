/*
 * Compiles and links a vertex and a fragment stage into one program, and drains GL's error queue
 * into readable text. Build runs Compile for each stage with the same defines and writes `error`
 * only on failure. A context must be current for all of it, the destructor included.
 */
#include "platform/gles/shader_program.h"

#include <cstdio>
#include <vector>

namespace tr::gl {

std::string TakeErrors() {
    std::string out;
    // GL may hold several error flags, so it is asked until none is left, giving text such as
    // "0x0500, 0x0502". The length limit ends the loop even if GL keeps reporting errors.
    for (GLenum e = glGetError(); e != GL_NO_ERROR && out.size() < 200; e = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "%s0x%04x", out.empty() ? "" : ", ", e);
        out += code;
    }
    return out;
}

namespace {

GLuint Compile(GLenum stage, std::string_view body, std::string_view defines, std::string& error) {
    // The version directive has to come first in the source, so the defines go between it and the
    // body.
    const std::string src = "#version 300 es\n" + std::string(defines) + std::string(body);
    GLuint s = glCreateShader(stage);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so that an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::Build(std::string_view vertex, std::string_view fragment,
                          std::string_view defines, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it once the program is gone.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return false;
    }
    // The old program goes only after the new one has linked, so a failed Build leaves the
    // previous one usable. Uniform locations taken from the old program must be looked up again.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    return true;
}

}  // namespace tr::gl
