/*
 * Holds the size, border and path of an image file and makes its pixels on demand. Load takes the
 * size from the header where it can, and FinestDensity limits how many texels a unit may get.
 * RasterJob reads the file at once and returns the decoding as a job that owns copies of what it
 * needs, so the sprite may be gone by the time it runs; Rasterise runs that same job on the spot.
 */
#include "Engine/ui/Sprite.h"

#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {
namespace {

/// A decoded picture at the size asked for, premultiplied; none when it holds no texels.
std::optional<Bitmap> Finished(Bitmap bitmap, Vec2i size, bool isVector) {
    if (bitmap.pixels.empty()) return std::nullopt;
    if (!isVector && bitmap.width != size.x) bitmap = bitmap.Resized(size.x, size.y);
    bitmap.PremultiplyAlpha();
    return bitmap;
}

constexpr float LongestSide = 2048;    ///< Texels.
constexpr float LargestArea = 1.5e6f;  ///< Texels.

/// The numbers in an attribute of the tag; none when it is absent.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
    // The leading blank keeps "width" from matching inside "stroke-width". ReadSvgHeader turns
    // line breaks into blanks for this reason.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t at = tag.find(opening);
    if (at == tag.npos) return {};
    std::istringstream value{std::string(tag.substr(at + opening.size()))};
    std::vector<float> numbers;
    // Stops at the closing quote, but also at a comma, so a list of four has to be separated by
    // blanks.
    for (float number = 0; value >> number;) numbers.push_back(number);
    return numbers;
}

/// From the header alone, so that loading a screen decodes nothing; zero for what is no PNG.
Vec2 PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) return Vec2(0);
    // The low halves of the big-endian width and height: bytes 2 and 128 give 640. Without the
    // casts a byte above 127 could turn negative.
    const auto halfWord = [&](size_t at) { return uint8_t(bytes[at]) << 8 | uint8_t(bytes[at + 1]); };
    return Vec2(halfWord(18), halfWord(22));
}

}  // namespace

Sprite::Sprite() {
    static uint64_t made = 0;
    _id = ++made;
}

Sprite::Sprite(Bitmap pixels) : Sprite() {
    // One texel in place of none keeps the size above zero, by which FinestDensity divides.
    _pixels = pixels.pixels.empty() ? Bitmap(1, 1) : std::move(pixels);
    _size = Vec2(_pixels.width, _pixels.height);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    Sprite sprite;
    sprite._path = Assets::Resolve(path, {".svg", ".png", ".jpg"});
    const std::string bytes = Assets::ReadFile(sprite._path);
    if (sprite.IsVector()) {
        sprite.ReadSvgHeader(bytes);
    } else if (sprite._size = PngSize(bytes); sprite._size.x == 0) {
        // Other formats are decoded whole just for their size, and the pixels are dropped again.
        if (const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes)) sprite._size = Vec2(bitmap->width, bitmap->height);
    }
    if (sprite._size.x <= 0 || sprite._size.y <= 0) throw AssetError(sprite._path + ": not a readable image");
    return std::make_shared<Sprite>(std::move(sprite));
}

void Sprite::ReadSvgHeader(std::string_view svg) {
    const size_t start = std::min(svg.find("<svg"), svg.size());
    std::string tag(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace(tag, '\n', ' ');
    const std::vector<float> width = AttributeNumbers(tag, "width"), height = AttributeNumbers(tag, "height");
    if (const std::vector<float> box = AttributeNumbers(tag, "viewBox"); box.size() == 4) _size = {box[2], box[3]};
    // Takes precedence over the viewBox, but only when both are given.
    if (!width.empty() && !height.empty()) _size = {width[0], height[0]};
    if (const std::vector<float> border = AttributeNumbers(tag, "data-border"); border.size() == 4) {
        _border = {border[0], border[1], border[2], border[3]};
    }
}

std::string Sprite::Name() const { return std::filesystem::path(_path).stem().string(); }

float Sprite::FinestDensity() const {
    // The tighter of the two limits counts: 1000 by 1000 units could have 2.048 by the side but
    // only about 1.22 by the area. Pictures made of pixels stop at 1, since more would add no
    // detail.
    const float affordable = std::min(LongestSide / std::max(_size.x, _size.y), std::sqrt(LargestArea / (_size.x * _size.y)));
    return IsVector() ? affordable : std::min(affordable, 1.0f);
}

std::function<std::optional<Bitmap>()> Sprite::RasterJob(float density) const {
    const Vec2i size = glm::max(Vec2i(glm::round(_size * density)), 1);
    if (_path.empty()) return [pixels = _pixels, size] { return Finished(pixels, size, false); };
    return [bytes = Assets::ReadFile(_path), vector = IsVector(), whole = _size, size]() -> std::optional<Bitmap> {
        if (!vector) {
            const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
            return bitmap ? Finished(*bitmap, size, false) : std::nullopt;
        }
        // The reader keeps the proportions exactly, which can leave a last row partly covered: a seam where images meet.
        const std::optional<Bitmap> bitmap = Bitmap::DecodeSvg(bytes, size.x, 0);
        // Only rows that the image covers fully are kept: 100 by 50 units made 25 texels wide
        // cover 12.5 rows and keep 12. The 0.02 saves a row that float error leaves just short of
        // whole.
        const int wholeRows = std::max(FloorToInt(whole.y * float(size.x) / whole.x + 0.02f), 1);
        return bitmap ? Finished(bitmap->Cropped(0, 0, size.x, wholeRows), size, true) : std::nullopt;
    };
}

Bitmap Sprite::Rasterise(float density) const {
    std::optional<Bitmap> bitmap = RasterJob(density)();
    if (bitmap) return std::move(*bitmap);
    Log::Error(_path + ": not a readable image");
    return Bitmap(1, 1);
}

}  // namespace Kestrane
