#pragma once

#include <memory>

#include "Engine/core/Math.h"
#include "Engine/render/gl/Bitmap.h"
#include "Engine/render/gl/Texture.h"

namespace Kestrane {

struct RenderTargetOptions {
    PixelFormat format = PixelFormat::Rgba8;  ///< `Depth` makes a shadow map, with no colour.
    bool depthBuffer = true;                  ///< With 8 bits of stencil.
    bool mipmaps = false;
    int samples = 1;  ///< Above 1, edges are anti-aliased by multisampling.
};

/// A picture to draw into: `Bind`, draw, `Resolve`; then sample `Picture` or read it back. Row 0 is at the bottom.
class RenderTarget {
public:
    RenderTarget(int width, int height, const RenderTargetOptions& options = {});

    /// Makes it the destination of draws, over its whole area.
    void Bind() const;
    /// Clears colour, depth and stencil of whichever target is bound.
    static void Clear(Vec4 color);
    /// Brings the picture and its mip levels up to date with what was drawn. Leaves the bound target undefined.
    void Resolve();

    /// Copies the picture, or the depth of a shadow map, into a target of the same size and kind; or only the pixels from `low` to
    /// short of `high`.
    void CopyTo(const RenderTarget& target) const { CopyTo(target, {0, 0}, {Width(), Height()}); }
    void CopyTo(const RenderTarget& target, glm::ivec2 low, glm::ivec2 high) const;
    /// Makes one mip level of the resolved picture the source of pixel reads and blits.
    void BindForReading(int mipLevel = 0) const;
    /// Waits for the graphics processor: for screenshots and tools. See `Readback` for the frame.
    Bitmap ReadBitmap() const;

    static void BindScreen(int width, int height);
    static Bitmap ReadScreen(int width, int height);

    const std::shared_ptr<Texture>& Picture() const { return _picture; }
    int Width() const { return _picture->Width(); }
    int Height() const { return _picture->Height(); }
    const RenderTargetOptions& Options() const { return _options; }

private:
    using Renderbuffer = GlName<Gl::DeleteRenderbuffer>;

    Renderbuffer AttachRenderbuffer(GLenum attachment, GLenum storage) const;

    RenderTargetOptions _options;
    std::shared_ptr<Texture> _picture;
    GlName<Gl::DeleteFramebuffer> _drawing;
    GlName<Gl::DeleteFramebuffer> _reading;
    Renderbuffer _multisampledColor;
    Renderbuffer _depth;
};

}  // namespace Kestrane
