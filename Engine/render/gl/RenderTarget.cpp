/*
 * Draws into textures and reads pixels back. Each target has two framebuffers: `_drawing` receives
 * the draws, and `_reading` gives access to a level of the finished picture. Without multisampling
 * both lead to the same texture; with it, draws land in a renderbuffer and `Resolve` must run
 * before the picture is sampled or read. Most methods leave their framebuffers bound, so callers
 * bind what they need next.
 */
#include "Engine/render/gl/RenderTarget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Kestrane {
namespace {

GlName<Gl::DeleteFramebuffer> CreateFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return GlName<Gl::DeleteFramebuffer>(name);
}

Bitmap ReadBound(int width, int height) {
    Bitmap bitmap(width, height);
    // With a pack buffer bound, OpenGL would take the pointer below for an offset into that
    // buffer.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, while a bitmap starts at the top.
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, const RenderTargetOptions& options)
    : _options(options),
      _picture(std::make_shared<Texture>(width, height, TextureOptions{.format = options.format, .mipmaps = options.mipmaps})),
      _drawing(CreateFramebuffer()),
      _reading(CreateFramebuffer()) {
    Bind();
    const bool depthOnly = options.format == PixelFormat::Depth;
    if (options.samples > 1)
        _multisampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, options.format == PixelFormat::R8 ? GL_R8 : GL_RGBA8);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Name(), 0);
    // A depth target already has its picture as the depth attachment and needs no second one.
    if (options.depthBuffer && !depthOnly) _depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot create a {} x {} render target", width, height));
}

RenderTarget::Renderbuffer RenderTarget::AttachRenderbuffer(GLenum attachment, GLenum storage) const {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // The same sample count goes to colour and depth, as a framebuffer with differing counts is
    // incomplete. A count of 0 means plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _options.samples > 1 ? _options.samples : 0, storage, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return Renderbuffer(name);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawing);
    // The viewport is not part of a framebuffer, so it would otherwise keep the size of the last
    // target.
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::Clear(Vec4 color) {
    // `glClear` obeys the scissor box and the write masks, so leftovers from an earlier pass would
    // keep parts from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::Resolve() {
    if (_options.samples > 1) {
        // Attaches level 0 to `_reading` again, as an earlier call may have left another mip level
        // there. That framebuffer then becomes the destination of the blit, which averages the
        // samples.
        BindForReading();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _reading);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawing);
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Comes after the blit, since the smaller levels are computed from level 0.
    if (_options.mipmaps) _picture->GenerateMipmaps();
}

void RenderTarget::CopyTo(const RenderTarget& target, glm::ivec2 low, glm::ivec2 high) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawing);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target._drawing);
    // The scissor box would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    const GLbitfield what = _options.format == PixelFormat::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, what, GL_NEAREST);
}

void RenderTarget::BindForReading(int mipLevel) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _reading);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Name(), mipLevel);
}

Bitmap RenderTarget::ReadBitmap() const {
    BindForReading();
    return ReadBound(Width(), Height());
}

void RenderTarget::BindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

Bitmap RenderTarget::ReadScreen(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Bitmap bitmap = ReadBound(width, height);
    // Blending leaves arbitrary alpha on the screen, which would make a saved screenshot partly
    // transparent.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

}  // namespace Kestrane
