/*
 * Moves pictures between files, encoded bytes and a packed RGBA array, and edits that array on the
 * processor. Loading goes from file to bytes to `Decode`, where `TakeSurface` turns SDL_image's
 * surface into a bitmap; saving goes back through `EncodePng`. Decoding reports failure as an
 * empty optional, while loading, encoding and saving throw. Cropping and resizing return a new
 * bitmap; flipping and premultiplying change this one.
 */
#include "Engine/render/gl/Bitmap.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Kestrane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream OpenBytes(std::string_view bytes) { return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose}; }

// Owns `decoded` from here on and frees it on every path; null, SDL_image's sign of failure, gives
// nothing.
std::optional<Bitmap> TakeSurface(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    // Row by row, as `pitch` exceeds width * 4 where SDL pads its rows, while a bitmap has no
    // gaps.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, bitmap.width * 4, bitmap.At(0, y));
    return bitmap;
}

size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

/// Writes the mean of the pixels in [left, right) x [top, bottom) to `out`.
void Average(const Bitmap& source, int left, int right, int top, int bottom, uint8_t* out) {
    uint64_t sum[4] = {};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint8_t* pixel = source.At(x, y);
            // Weighted by alpha, so that the colour of clear pixels does not bleed in: red 200 at
            // alpha 255 beside red 0 at alpha 0 gives 200 at alpha 127, not red 100.
            for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
            sum[3] += pixel[3];
        }
    }
    // Avoids a division by zero. `out` keeps what it held, which is transparent black in the fresh
    // bitmap of `Resized`.
    if (sum[3] == 0) return;
    for (int c = 0; c < 3; ++c) out[c] = uint8_t(sum[c] / sum[3]);
    out[3] = uint8_t(sum[3] / (uint64_t(right - left) * (bottom - top)));
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = OpenBytes(bytes);
    // The 0 leaves closing to `stream`; otherwise it would be closed twice.
    return stream ? TakeSurface(IMG_Load_RW(stream.get(), 0)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view text, int width, int height) {
    const Stream stream = OpenBytes(text);
    return stream ? TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot open the image", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto bitmap = Decode(bytes.view());
    if (!bitmap) throw std::runtime_error(fmt::format("{}: not a readable image", file.string()));
    return std::move(*bitmap);
}

std::string Bitmap::EncodePng() const {
    auto* bytes = const_cast<uint8_t*>(pixels.data());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    std::string png;
    // It has just a write callback, so the 0 passed below matters: it keeps SDL_image from calling
    // the null close.
    SDL_RWops sink{};
    sink.write = AppendToString;
    sink.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0)
        throw std::runtime_error(fmt::format("Cannot encode a {} x {} PNG: {}", width, height, SDL_GetError()));
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!(out << EncodePng()).flush()) throw std::runtime_error(fmt::format("{}: cannot write the image", file.string()));
}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    const int left = std::clamp(x, 0, width), top = std::clamp(y, 0, height);
    // Far edges are clamped from the near ones up, so no size is negative. In a picture 10 wide, x
    // = -3 with cropWidth 5 keeps columns 0 and 1; x = 12 keeps none.
    Bitmap result(std::clamp(x + cropWidth, left, width) - left, std::clamp(y + cropHeight, top, height) - top);
    if (result.pixels.empty()) return {};
    for (int row = 0; row < result.height; ++row) std::copy_n(At(left, top + row), result.width * 4, result.At(0, row));
    return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    if (pixels.empty()) return result;
    for (int y = 0; y < newHeight; ++y) {
        // Shrinking 5 rows to 2 averages [0, 2) and [2, 5), without gap or overlap. When
        // enlarging, the maximum keeps one row in the span: 2 rows to 4 reads 0, 0, 1, 1.
        const int top = y * height / newHeight, bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth, right = std::max(left + 1, (x + 1) * width / newWidth);
            Average(*this, left, right, top, bottom, result.At(x, y));
        }
    }
    return result;
}

void Bitmap::FlipVertically() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(At(0, y), At(0, y) + width * 4, At(0, height - 1 - y));
}

void Bitmap::PremultiplyAlpha() {
    // Adding 127 rounds to the nearest: 200 at alpha 200 gives 157, not 156. A second run would
    // apply alpha again.
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * pixels[i + 3] + 127) / 255);
}

}  // namespace Kestrane
