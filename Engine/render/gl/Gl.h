#pragma once

#include <GLES3/gl31.h>

#include <utility>

#include "Engine/render/gl/BlendMode.h"

namespace Kestrane {

/// Sole owner of one OpenGL object name, which it hands to `Release` when it goes.
template <void (*Release)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint name) : _name(name) {}
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlName() {
        if (_name != 0) Release(_name);
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

/// Work handed to the graphics driver since the counters were last reset.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draw calls and the pipeline state they share. Every pass sets all the state it needs and restores none.
namespace Gl {

/// Blending that leaves premultiplied colour in the target, so that an off-screen picture can be composed again.
void SetBlend(BlendMode mode);
void SetDepth(bool test, bool write);
void Set(GLenum capability, bool enabled);

/// Draws `count` indices of the bound vertex array as triangles, starting at index number `first`.
void DrawTriangles(int count, int first = 0, GLenum indexType = GL_UNSIGNED_INT);

/// Draws one triangle over the whole viewport; pair it with `FullScreenVertexShader`.
void DrawFullScreen();

/// Gives the fragment shader `in vec2 vUv`, (0, 0) at the bottom left. The triangle lies on the far plane.
extern const char* const FullScreenVertexShader;

DrawStats& Stats();

/// While on, the processor time that the calling thread spends inside draw calls is added up: a software driver shades vertices and
/// sets up triangles there, on the game's thread, which a graphics processor would do on its own. Off by default, as it costs two
/// clock readings a draw call.
void TimeDraws(bool on);
/// Milliseconds of that time since the last call.
double TakeDrawMilliseconds();

void DeleteBuffer(GLuint name);
void DeleteFramebuffer(GLuint name);
void DeleteProgram(GLuint name);
void DeleteRenderbuffer(GLuint name);
void DeleteTexture(GLuint name);
void DeleteVertexArray(GLuint name);

}  // namespace Gl

}  // namespace Kestrane
