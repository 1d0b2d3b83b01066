#include "Engine/render/gl/Gl.h"

#include <cstdint>
#include <string_view>

namespace Kestrane::Gl {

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
        case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void SetDepth(bool test, bool write) {
    Set(GL_DEPTH_TEST, test);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(write);
}

void Set(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void DrawTriangles(int count, int first, GLenum indexType) {
    const uintptr_t offset = uintptr_t(first) * (indexType == GL_UNSIGNED_INT ? 4 : 2);
    glDrawElements(GL_TRIANGLES, count, indexType, reinterpret_cast<const void*>(offset));
    Stats().drawCalls++;
    Stats().triangles += count / 3;
}

void DrawFullScreen() {
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Stats().drawCalls++;
    Stats().triangles++;
}

DrawStats& Stats() {
    static DrawStats stats;
    return stats;
}

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
void DeleteProgram(GLuint name) { glDeleteProgram(name); }
void DeleteRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
void DeleteVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }

}  // namespace Kestrane::Gl
