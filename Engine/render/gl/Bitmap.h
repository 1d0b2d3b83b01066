#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane {

/// A picture in main memory: four bytes a pixel (red, green, blue, straight alpha), row 0 at the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height * 4) {}

    /// From the bytes of a PNG, JPEG or SVG file; nothing when they are none of these.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Rasterises SVG text to the given size, or to its own when both are 0. The picture's proportions are kept.
    static std::optional<Bitmap> DecodeSvg(std::string_view text, int width, int height);
    /// Throws, naming the file, when it is missing or corrupt.
    static Bitmap Load(const std::filesystem::path& file);

    std::string EncodePng() const;
    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }

    /// The part of the given rectangle that lies inside the picture.
    Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;
    /// Each new pixel is the alpha-weighted mean of those it covers.
    Bitmap Resized(int newWidth, int newHeight) const;
    void FlipVertically();
    void PremultiplyAlpha();
};

}  // namespace Kestrane
