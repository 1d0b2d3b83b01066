#pragma once

#include "Engine/render/gl/Gl.h"

namespace Kestrane {

struct Bitmap;

enum class PixelFormat {
    Rgba8,
    R8,
    Depth,  ///< Sampled through a comparison, as a shadow map.
};

struct TextureOptions {
    PixelFormat format = PixelFormat::Rgba8;
    bool smooth = true;  ///< Bilinear; otherwise the nearest texel.
    bool repeat = false;
    bool mipmaps = false;
};

/// A 2D picture on the graphics processor. The first row uploaded is v = 0: the top of a bitmap, but the bottom of a rendered picture.
class Texture {
public:
    /// The contents are undefined until uploaded or drawn.
    Texture(int width, int height, const TextureOptions& options = {});
    explicit Texture(const Bitmap& bitmap, const TextureOptions& options = {});

    /// Replaces a rectangle with tightly packed rows in the texture's own format.
    void Upload(int x, int y, int width, int height, const void* pixels);
    void GenerateMipmaps();
    void Bind(int unit = 0) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const TextureOptions& Options() const { return _options; }
    GLuint Name() const { return _name; }

private:
    void SetSampling();

    GlName<Gl::DeleteTexture> _name;
    int _width;
    int _height;
    TextureOptions _options;
};

}  // namespace Kestrane
