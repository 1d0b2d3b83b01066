#pragma once

#include <atomic>
#include <functional>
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
#include "Engine/ui/text/Font.h"

namespace Kestrane {

class Sprite;
class Texture;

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
/// that an image that grows or shrinks never holds up a frame; one too large to share a page is handed to its texture over a few
/// frames, as copying it whole took a software driver several milliseconds. When more has piled up than the screens in use can need, the
/// large pictures with textures of their own that the last frame did not show go first; only if that is not enough does it start afresh,
/// and even then the glyphs' distance fields are kept, which take far longer to make than to copy.
///
/// What a screen will show can be prepared before it is shown: a prepared sprite is made on the worker at the size asked for, so that
/// its first frame on screen finds it made, and a prepared glyph's field is made at once, a few a frame.
/// The pictures too large to share a page are made on a worker of their own, so that the small ones never wait behind them.
class Atlas {
public:
    /// The most glyph fields that `Prepare` makes in one frame: each takes about half a millisecond.
    static constexpr int PreparedFieldsPerFrame = 8;

    Atlas();
    ~Atlas();

    void BeginFrame();
    /// Waits for the rasters still being made and takes them, so that the next frame shows every picture at its size. False when
    /// none was being made.
    bool FinishRasters();
    /// Goes up each time the atlas starts afresh, which loses what was prepared.
    int Generation() const { return _generation; }

    const AtlasRegion& White() const { return _white; }
    /// `density` is texels per unit of the sprite's own size.
    AtlasRegion Find(const Sprite& sprite, float density);
    const AtlasGlyph& Find(const Typeface& face, uint32_t glyph);
    /// Has the raster that `Find` would show at that density made on the worker, unless it is made or on its way already.
    void Prepare(const Sprite& sprite, float density);
    /// The glyph as `Find` gives it; null when this frame's share of fields is spent, so that it is for a later frame.
    const AtlasGlyph* Prepare(const Typeface& face, uint32_t glyph);

private:
    struct Shelf {
        Texture* page;
        int top, height, used;
    };
    struct Raster {
        float density;
        AtlasRegion region;
        int64_t shown;  ///< The last frame that asked for it.
    };
    using RasterJob = std::function<std::optional<Bitmap>()>;
    struct PendingRaster {
        uint64_t sprite;
        float density;
        std::future<std::optional<Bitmap>> bitmap;
        std::string name;  ///< For the log.
        /// Set by whichever thread runs the job: the worker, or the game's when the picture is to be shown before the worker has come
        /// to it.
        std::shared_ptr<std::atomic<bool>> started;
        std::shared_ptr<RasterJob> job;
    };
    /// A finished raster too large to share a page, handed to its own texture a band of rows a frame.
    struct Upload {
        uint64_t sprite;
        float density;
        Bitmap bitmap;
        std::unique_ptr<Texture> texture;
        int rows = 0;  ///< Handed over so far, from the top.
    };

    /// The raster that serves a density, if one does, and else the density that the next one is to be made at.
    struct Choice {
        Raster* best = nullptr;
        float next = 0;
    };

    void Reset();
    Choice Choose(const Sprite& sprite, float density);
    void Queue(const Sprite& sprite, float density);
    /// The raster queued for a picture that is about to be shown without one: made here if the worker has not started it, or
    /// waited for if it has, either of which takes no longer than making it afresh. Nothing when none is queued.
    std::optional<Raster> TakeQueued(uint64_t sprite);
    /// Lets go of the textures of their own that no sprite shown in the last frame is on.
    void DropUnshownTextures();
    bool IsPage(const Texture* texture) const;
    /// `all` hands every upload over at once; otherwise a frame takes at most a band's worth.
    void TakeFinishedRasters(bool all = false);
    bool IsQueued(uint64_t sprite) const;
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
    std::vector<Upload> _uploads;
    std::map<std::pair<const Typeface*, uint32_t>, AtlasGlyph> _glyphs;
    std::map<std::pair<const Typeface*, uint32_t>, GlyphField> _fields;  ///< Outlive the textures.
    int64_t _frame = 0;
    int _generation = 0;
    int _fieldsPrepared = 0;  ///< This frame.
    bool _preparingField = false;
    int _fieldsMade = 0;  ///< In this frame for this frame, when that is logged.
    double _fieldsMilliseconds = 0;
    // Declared last, so that their threads are joined before anything else here goes.
    Worker _worker;
    Worker _largeWorker;  ///< For the pictures too large to share a page.
};

}  // namespace Kestrane
