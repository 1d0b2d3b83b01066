#pragma once

#include <vector>

#include "Engine/render/gl/Buffer.h"
#include "Engine/render/gl/RenderTarget.h"

namespace Kestrane {

/// A storage buffer with one 32-bit word for each pixel of a picture, row 0 at the bottom, which fragments OR their bits into.
class MaskBuffer {
public:
    MaskBuffer(int width, int height) : _raster(width, height, {.format = PixelFormat::R8, .depthBuffer = false}), _zeros(width * height) {}

    /// Zeroes the words and makes the picture the destination of draws.
    void Begin() {
        _words.Upload(_zeros.data(), _zeros.size() * sizeof(uint32_t), GL_DYNAMIC_COPY);
        _raster.Bind();
    }

    const GpuBuffer& Words() const { return _words; }
    int Width() const { return _raster.Width(); }
    int Height() const { return _raster.Height(); }

private:
    RenderTarget _raster;
    GpuBuffer _words{GL_SHADER_STORAGE_BUFFER};
    std::vector<uint32_t> _zeros;
};

}  // namespace Kestrane
