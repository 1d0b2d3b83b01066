#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/render/gl/Bitmap.h"
#include "Engine/ui/Insets.h"

namespace Kestrane {

/// A picture for the interface: an SVG, PNG or JPEG resource (`Asset<Sprite>`), or pixels made at run time. It is rasterised for the size
/// at which it is shown. An SVG's width and height are canvas units, and `data-border="left top right bottom"` on it makes it nine-sliced.
class Sprite {
public:
    explicit Sprite(Bitmap pixels);
    /// Throws `AssetError`.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    /// The file's name without folder and extension; empty for one made at run time.
    std::string Name() const;
    Vec2 Size() const { return _size; }
    const Insets& Border() const { return _border; }

    /// Unique in the process, unlike its address.
    uint64_t Id() const { return _id; }
    bool IsVector() const { return _path.ends_with(".svg"); }
    /// The most texels per unit that are worth making.
    float FinestDensity() const;
    /// Premultiplied. A file that turns out to be corrupt is logged and gives a clear texel.
    Bitmap Rasterise(float density) const;
    /// `Rasterise` in two halves: the file is read now, and the work it returns may run on any thread. It gives none for a corrupt
    /// file.
    std::function<std::optional<Bitmap>()> RasterJob(float density) const;

private:
    Sprite();

    void ReadSvgHeader(std::string_view svg);

    uint64_t _id;
    std::string _path;
    Bitmap _pixels;  ///< Only without a file: a file is read again when another size is needed.
    Vec2 _size{0};
    Insets _border;
};

}  // namespace Kestrane
