/*
 * Creates 2D OpenGL textures, fills them from memory and sets how they are sampled. The
 * constructors fix size, format and level count for good through immutable storage; later calls
 * only replace texels or rebuild the smaller levels. Uploading and mipmap generation bind the
 * texture to unit 0 and leave it there, replacing whatever 2D texture that unit had.
 */
#include "Engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>

#include "Engine/render/gl/Bitmap.h"

namespace Kestrane {
namespace {

GLenum StorageOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::R8: return GL_R8;
        case PixelFormat::Depth: return GL_DEPTH_COMPONENT16;
        default: return GL_RGBA8;
    }
}

}  // namespace

Texture::Texture(int width, int height, const TextureOptions& options) : _width(width), _height(height), _options(options) {
    GLuint name = 0;
    glGenTextures(1, &name);
    _name = decltype(_name)(name);
    Bind();
    // A full chain halves the longer side down to 1: 256 by 64 has a bit width of 9, so nine
    // levels.
    const int levels = options.mipmaps ? int(std::bit_width(unsigned(std::max(width, height)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(options.format), width, height);
    SetSampling();
}

Texture::Texture(const Bitmap& bitmap, const TextureOptions& options) : Texture(bitmap.width, bitmap.height, options) {
    Upload(0, 0, _width, _height, bitmap.pixels.data());
    // The smaller levels are derived from level 0, so this has to follow the upload.
    if (options.mipmaps) GenerateMipmaps();
}

// Acts on whichever texture is bound, so the constructor binds first.
void Texture::SetSampling() {
    const GLint magnify = _options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = _options.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? mipmapped : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (_options.format == PixelFormat::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels) {
    Bind();
    // Rows are tightly packed; under OpenGL's default alignment of 4, a 3-texel R8 row would be
    // read as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _options.format == PixelFormat::R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::GenerateMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

}  // namespace Kestrane
