/*
 * Sets blend and depth state, issues the draw calls and keeps count of them. Both draw functions
 * add to the one `DrawStats` and run under a `DrawTimer`, which adds the thread's processor time
 * to a shared total while timing is on. State set here stays set until something else changes it.
 */
#include "Engine/render/gl/Gl.h"

#include <cstdint>
#include <ctime>
#include <utility>

namespace Kestrane::Gl {
namespace {

struct DrawTime {
    bool on = false;
    double milliseconds = 0;
};

DrawTime& TimeInDraws() {
    static DrawTime time;
    return time;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Adds the processor time of its own span to the draw calls' while they are timed.
class DrawTimer {
public:
    DrawTimer() : _start(TimeInDraws().on ? ThreadMilliseconds() : 0) {}
    ~DrawTimer() {
        if (TimeInDraws().on) TimeInDraws().milliseconds += ThreadMilliseconds() - _start;
    }
    DrawTimer(const DrawTimer&) = delete;
    DrawTimer& operator=(const DrawTimer&) = delete;

private:
    double _start;
};

}  // namespace

// Vertices 0, 1 and 2 get vUv (0, 0), (2, 0) and (0, 2), so corners (-1, -1), (3, -1) and (-1, 3):
// one triangle that covers the viewport without any vertex buffer.
const char* const FullScreenVertexShader = R"(
out vec2 vUv;
void main() {
    vUv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
})";

void SetBlend(BlendMode mode) {
    Set(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque: break;
        // Alpha has its own factors so that coverage adds up: white at alpha 0.5 over an empty
        // target leaves colour 0.5 and alpha 0.5, where GL_SRC_ALPHA would leave alpha 0.25.
        case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Adds light but leaves the target's alpha as it was.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void SetDepth(bool test, bool write) {
    Set(GL_DEPTH_TEST, test);
    // Equal depths pass, so the full-screen triangle at depth 1 still shows where the depth was
    // cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(write);
}

void Set(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void DrawTriangles(int count, int first, GLenum indexType) {
    // OpenGL takes a byte offset here: index 6 is byte 24 with 32-bit indices and byte 12 with
    // 16-bit ones.
    const uintptr_t offset = uintptr_t(first) * (indexType == GL_UNSIGNED_INT ? 4 : 2);
    const DrawTimer timer;
    glDrawElements(GL_TRIANGLES, count, indexType, reinterpret_cast<const void*>(offset));
    Stats().drawCalls++;
    Stats().triangles += count / 3;
}

void DrawFullScreen() {
    // Unbinds any mesh's array, as the shader needs nothing but gl_VertexID.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    const DrawTimer timer;
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Stats().drawCalls++;
    Stats().triangles++;
}

DrawStats& Stats() {
    static DrawStats stats;
    return stats;
}

void TimeDraws(bool on) {
    TimeInDraws().on = on;
    TimeInDraws().milliseconds = 0;
}

double TakeDrawMilliseconds() { return std::exchange(TimeInDraws().milliseconds, 0); }

void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
void DeleteProgram(GLuint name) { glDeleteProgram(name); }
void DeleteRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
void DeleteVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }

}  // namespace Kestrane::Gl
