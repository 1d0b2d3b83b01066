#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Worker.h"
#include "Engine/render/gl/Bitmap.h"

namespace Kestrane {

class Sprite;
class Texture;
class Typeface;

/// Where a picture lies on a texture.
struct AtlasRegion {
    const Texture* texture = nullptr;
    Rect uv;  ///< From the picture's bottom left corner to its top right; a bitmap's height is therefore negative.
};

struct AtlasGlyph {
    AtlasRegion region;  ///< Without a texture for a blank.
    Rect box;            ///< Ems from the pen.
};

/// Keeps sprites, at the sizes at which they are shown, and glyphs on a few large textures, so that a screen is a few draw calls.
/// Texels are premultiplied; a glyph has its distance in all four channels. Regions are valid until the next `BeginFrame`.
/// A sprite's first raster is made at once; one at another size is made on a worker, and until it is ready the nearest is shown, so
/// that an image that grows or shrinks never holds up a frame.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Starts afresh once more has piled up than the screens in use can need.
    void BeginFrame();
    /// Waits for the rasters still being made and takes them, so that the next frame shows every picture at its size. False when
    /// none was being made.
    bool FinishRasters();

    const AtlasRegion& White() const { return _white; }
    /// `density` is texels per unit of the sprite's own size.
    AtlasRegion Find(const Sprite& sprite, float density);
    const AtlasGlyph& Find(const Typeface& face, uint32_t glyph);

private:
    struct Shelf {
        Texture* page;
        int top, height, used;
    };
    struct Raster {
        float density;
        AtlasRegion region;
    };
    struct PendingRaster {
        uint64_t sprite;
        float density;
        std::future<std::optional<Bitmap>> bitmap;
        std::string name;  ///< For the log.
    };

    void Reset();
    void TakeFinishedRasters();
    AtlasRegion Add(const Bitmap& bitmap);
    Texture& AddTexture(int width, int height);
    Shelf& ShelfFor(int width, int height);

    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<Shelf> _shelves;
    int64_t _texels = 0;
    int64_t _budget = 0;
    bool _fresh = true;  ///< Holds only what the last frame drew.

    AtlasRegion _white;
    std::unordered_map<uint64_t, std::vector<Raster>> _sprites;
    std::vector<PendingRaster> _pending;
    std::map<std::pair<const Typeface*, uint32_t>, AtlasGlyph> _glyphs;
    Worker _worker;  ///< Declared last, so that its thread is joined before anything else here goes.
};

}  // namespace Kestrane
