/*
 * Turns a vertex and a fragment source into a linked GL program, or into an error text that names
 * the failing stage. Each source goes through forCurrentContext and is compiled on its own before
 * the two are linked. Every step talks to the current GL context, so one must be current both when
 * a program is built and when it is destroyed.
 */
#include "platform/sdl/render/ShaderProgram.h"

namespace bl {
namespace {

constexpr std::string_view kEsVersion = "#version 300 es";
constexpr std::string_view kDesktopVersion = "#version 330 core";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero, so the buffer holds it too and the loop below trims it
    // together with trailing newlines: "bad" plus a newline reports 5 and comes back as "bad". A
    // length of 0 gives an empty string.
    std::string log(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        if (isProgram)
            glGetProgramInfoLog(object, length, nullptr, log.data());
        else
            glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint compile(GLenum stage, std::string_view source, std::string& error) {
    const std::string text = ShaderProgram::forCurrentContext(source);
    const GLuint shader = glCreateShader(stage);
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::string ShaderProgram::forCurrentContext(std::string_view source) {
    std::string text(source);
#ifndef __EMSCRIPTEN__
    // The version line must begin at the very first character to be matched; a source with a blank
    // line before it passes through unchanged.
    if (epoxy_is_desktop_gl() && text.starts_with(kEsVersion)) text.replace(0, kEsVersion.size(), kDesktopVersion);
#endif
    return text;
}

std::unique_ptr<ShaderProgram> ShaderProgram::build(std::string_view name, std::string_view vertexSource,
                                                    std::string_view fragmentSource, std::string& error) {
    std::string problem;
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, problem);
    if (!vertex) {
        error = "The " + std::string(name) + " vertex shader does not compile: " + problem;
        return nullptr;
    }
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, problem);
    if (!fragment) {
        glDeleteShader(vertex);
        error = "The " + std::string(name) + " fragment shader does not compile: " + problem;
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only flags it; GL frees it along with the program, so neither
    // path below has shaders left to release.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "The " + std::string(name) + " shaders do not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

}  // namespace bl
