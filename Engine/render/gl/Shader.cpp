/*
 * Builds a program from vertex and fragment source and sets its uniforms by name. Both stages get
 * the same header and prelude before their own text. The constructor either yields a linked
 * program or throws with the logs of both stages and the linker. `Use` must come before `Set`,
 * because `glUniform` calls write to the program in use.
 */
#include "Engine/render/gl/Shader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Kestrane {
namespace {

// `#version` has to come first in the text. Fragment shaders in OpenGL ES have no default
// precision for floats or shadow samplers, so it is given here.
constexpr std::string_view Header = "#version 310 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
constexpr int LogCapacity = 2048;

/// Returns the compiler's complaints; empty when it had none.
std::string AttachStage(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // The line break after the prelude keeps a final `#define` from swallowing the first line of
    // the source.
    const std::string text = fmt::format("{}{}\n{}", Header, prelude, source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    char log[LogCapacity] = {};
    glGetShaderInfoLog(shader, LogCapacity, nullptr, log);
    glAttachShader(program, shader);
    // Just marks the shader for deletion: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : _program(glCreateProgram()) {
    const std::string vertexLog = AttachStage(_program, GL_VERTEX_SHADER, prelude, vertexSource);
    const std::string fragmentLog = AttachStage(_program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    // Compilation is not checked separately, as a stage that failed to compile makes linking fail
    // too. Warnings of a program that links are dropped.
    if (linked) return;

    char log[LogCapacity] = {};
    glGetProgramInfoLog(_program, LogCapacity, nullptr, log);
    throw std::runtime_error(fmt::format("Shader \"{}\" does not build:\n{}{}{}", name, vertexLog, fragmentLog, log));
}

void Shader::Use() const { glUseProgram(_program); }

void Shader::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
void Shader::Set(const char* uniform, uint32_t value) const { glUniform1ui(Location(uniform), value); }
void Shader::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
void Shader::Set(const char* uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x); }

GLint Shader::Location(const char* uniform) const {
    for (const auto& [name, location] : _locations)
        if (name == uniform) return location;
    // A name the program lacks, or that the compiler removed as unused, yields -1. That is
    // remembered like any location, and OpenGL silently ignores values set to it.
    return _locations.emplace_back(uniform, glGetUniformLocation(_program, uniform)).second;
}

}  // namespace Kestrane
