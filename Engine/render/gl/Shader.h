#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/render/gl/Gl.h"

namespace Kestrane {

/// A linked GLSL ES 3.10 program. Sources leave out the version and precision lines, and place attributes and samplers with
/// `layout(location = N)` and `layout(binding = N)`.
class Shader {
public:
    /// `prelude` goes before both stages (defines, shared functions). Throws with `name` and the compiler's log.
    Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const;

    /// Uniforms of the program in use. One that the program lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, uint32_t value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLint Location(const char* uniform) const;

    GlName<Gl::DeleteProgram> _program;
    mutable std::vector<std::pair<std::string, GLint>> _locations;
};

}  // namespace Kestrane
