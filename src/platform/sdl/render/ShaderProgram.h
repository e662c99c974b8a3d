// A linked pair of GLSL shaders. Sources are written once as "#version 300 es"; on a desktop GL context the version
// line is rewritten to "#version 330 core", the rest reads the same in both dialects.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/render/Gl.h"

namespace bl {

class ShaderProgram {
public:
    // The program, or nullptr with the compiler's or linker's words in error.
    static std::unique_ptr<ShaderProgram> build(std::string_view name, std::string_view vertexSource,
                                                std::string_view fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

    // The source as the current context's GLSL expects it.
    static std::string forCurrentContext(std::string_view source);

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLuint program_ = 0;
};

}  // namespace bl
