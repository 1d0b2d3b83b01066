#include "Engine/ui/draw/Atlas.h"

#include <chrono>
#include <cstdlib>
#include <unordered_set>

#include <fmt/format.h>

#include "Engine/core/Log.h"
#include "Engine/render/gl/Bitmap.h"
#include "Engine/render/gl/Texture.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/text/Font.h"

namespace Kestrane {
namespace {

constexpr int PageSide = 2048;
constexpr int LargestShared = 768;  ///< A picture with a longer side gets a texture of its own.
constexpr int64_t SmallestBudget = int64_t{2} * PageSide * PageSide;
/// What may pile up beyond what is in use after a fresh start. Two pages, as what is prepared ahead for the screens to come fills the
/// shared pages sooner.
constexpr int64_t Room = int64_t{2} * PageSide * PageSide;

// A raster serves for sizes around its own, so that an animated image is not rasterised again every frame.
constexpr float MostMagnified = 0.95f;
constexpr float MostMinified = 1.6f;
constexpr float GrowthStep = 1.35f;
constexpr float QuickTexels = 256 * 256;
// The most of a large picture handed to its texture in one frame.
constexpr int64_t BandTexels = 512 * 1024;

/// The picture with its outermost texels repeated once, so that filtering never reaches a neighbour.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int row = Clamp(y - 1, 0, picture.height - 1);
        std::copy_n(picture.At(0, row), 4, padded.At(0, y));
        std::copy_n(picture.At(0, row), picture.width * 4, padded.At(1, y));
        std::copy_n(picture.At(picture.width - 1, row), 4, padded.At(padded.width - 1, y));
    }
    return padded;
}

/// With KESTRANE_ATLAS_LOG set, the log tells what the atlas made on the game's thread in a frame that shows it, and how long that
/// took: the pictures that nothing prepared, which are what a player may feel as a stutter.
bool LogsFrameWork() {
    static const bool logs = [] {
        const char* value = std::getenv("KESTRANE_ATLAS_LOG");
        return value && *value && std::string_view(value) != "0";
    }();
    return logs;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Atlas::Atlas() { Reset(); }
Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
    if (_fieldsMade > 0)
        Log::Info(fmt::format("Atlas: frame {} made {} glyph fields in it, {:.2f} ms", _frame, _fieldsMade, _fieldsMilliseconds));
    _fieldsMade = 0;
    _fieldsMilliseconds = 0;
    ++_frame;
    _fieldsPrepared = 0;
    if (std::exchange(_fresh, false)) _budget = std::max(SmallestBudget, _texels) + Room;
    if (_texels > _budget) DropUnshownTextures();
    if (_texels > _budget) Reset();
    TakeFinishedRasters();
}

void Atlas::DropUnshownTextures() {
    std::unordered_set<const Texture*> unshown;
    for (auto& [sprite, rasters] : _sprites) {
        std::erase_if(rasters, [&](const Raster& raster) {
            const bool drop = raster.shown < _frame - 1 && !IsPage(raster.region.texture);
            if (drop) unshown.insert(raster.region.texture);
            return drop;
        });
    }
    std::erase_if(_textures, [&](const std::unique_ptr<Texture>& texture) {
        if (!unshown.contains(texture.get())) return false;
        _texels -= int64_t{texture->Width()} * texture->Height();
        return true;
    });
}

bool Atlas::IsPage(const Texture* texture) const {
    return std::ranges::any_of(_shelves, [&](const Shelf& shelf) { return shelf.page == texture; });
}

bool Atlas::FinishRasters() {
    if (_pending.empty() && _uploads.empty()) return false;
    for (const PendingRaster& pending : _pending) pending.bitmap.wait();
    TakeFinishedRasters(true);
    return true;
}

void Atlas::TakeFinishedRasters(bool all) {
    std::erase_if(_pending, [&](PendingRaster& pending) {
        if (pending.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        std::optional<Bitmap> bitmap = pending.bitmap.get();
        if (!bitmap) Log::Error(pending.name + ": not a readable image");
        if (bitmap && std::max(bitmap->width, bitmap->height) > LargestShared) {
            _uploads.push_back({pending.sprite, pending.density, std::move(*bitmap), nullptr});
        } else {
            _sprites[pending.sprite].push_back(Raster{pending.density, bitmap ? Add(*bitmap) : Add(Bitmap(1, 1)), _frame});
        }
        return true;
    });

    // Until its last band is in, the sprite is shown at the nearest size it has, as while it was being made.
    int64_t allowance = BandTexels;
    std::erase_if(_uploads, [&](Upload& upload) {
        const Bitmap& bitmap = upload.bitmap;
        if (!upload.texture) {
            // Making the texture is a frame's share of its own: the driver allocates all of it.
            upload.texture = std::make_unique<Texture>(bitmap.width, bitmap.height);
            if (!all) allowance = 0;
        }
        while (upload.rows < bitmap.height && (all || allowance > 0)) {
            const int rows = std::min(bitmap.height - upload.rows, int(std::max<int64_t>(1, BandTexels / bitmap.width)));
            upload.texture->Upload(0, upload.rows, bitmap.width, rows, bitmap.At(0, upload.rows));
            upload.rows += rows;
            allowance -= int64_t{bitmap.width} * rows;
        }
        if (upload.rows < bitmap.height) return false;
        _texels += int64_t{bitmap.width} * bitmap.height;
        const Texture& own = *_textures.emplace_back(std::move(upload.texture));
        _sprites[upload.sprite].push_back(Raster{upload.density, {&own, {0, 1, 1, -1}}, _frame});
        return true;
    });
}

bool Atlas::IsQueued(uint64_t sprite) const {
    return std::ranges::any_of(_pending, [&](const PendingRaster& pending) { return pending.sprite == sprite; }) ||
           std::ranges::any_of(_uploads, [&](const Upload& upload) { return upload.sprite == sprite; });
}

void Atlas::Reset() {
    _sprites.clear();
    _uploads.clear();
    _glyphs.clear();
    _shelves.clear();
    _textures.clear();
    _texels = 0;
    _fresh = true;
    ++_generation;

    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, 255);
    _white = Add(white);
}

Atlas::Choice Atlas::Choose(const Sprite& sprite, float density) {
    const float finest = sprite.FinestDensity();
    const float wanted = std::min(density, finest);
    Choice choice{nullptr, wanted};
    for (Raster& raster : _sprites[sprite.Id()]) {
        const float ratio = raster.density / wanted;
        if (ratio < MostMagnified) choice.next = std::max(choice.next, raster.density * GrowthStep);
        if (ratio >= MostMagnified && ratio <= MostMinified && (!choice.best || raster.density < choice.best->density))
            choice.best = &raster;
    }
    choice.next = std::min(choice.next, finest);
    return choice;
}

void Atlas::Queue(const Sprite& sprite, float density) {
    if (IsQueued(sprite.Id())) return;
    // A picture with a texture of its own can take the worker hundreds of milliseconds, and the small ones queued behind it would
    // be made in the frame that shows them after all: it has a worker of its own.
    const Vec2 texels = sprite.Size() * density;
    Worker& worker = std::max(texels.x, texels.y) > LargestShared ? _largeWorker : _worker;
    auto job = std::make_shared<RasterJob>(sprite.RasterJob(density));
    auto started = std::make_shared<std::atomic<bool>>(false);
    std::future<std::optional<Bitmap>> bitmap = worker.Run([job, started]() -> std::optional<Bitmap> {
        if (started->exchange(true)) return std::nullopt;  // the game's thread has made it
        return (*job)();
    });
    _pending.push_back({sprite.Id(), density, std::move(bitmap), sprite.Name(), std::move(started), std::move(job)});
}

std::optional<Atlas::Raster> Atlas::TakeQueued(uint64_t sprite) {
    const auto pending = std::ranges::find(_pending, sprite, &PendingRaster::sprite);
    if (pending == _pending.end()) return std::nullopt;
    std::optional<Bitmap> bitmap = pending->started->exchange(true) ? pending->bitmap.get() : (*pending->job)();
    if (!bitmap) Log::Error(pending->name + ": not a readable image");
    Raster raster{pending->density, bitmap ? Add(*bitmap) : Add(Bitmap(1, 1)), _frame};
    _pending.erase(pending);
    return raster;
}

AtlasRegion Atlas::Find(const Sprite& sprite, float density) {
    const Choice choice = Choose(sprite, density);
    if (choice.best) {
        choice.best->shown = _frame;
        return choice.best->region;
    }
    std::vector<Raster>& rasters = _sprites[sprite.Id()];
    const float next = choice.next;
    if (rasters.empty()) {
        // A large drawing is first made small, which takes a fraction of the time, and sharpens a few frames later.
        const float texels = sprite.Size().x * sprite.Size().y * next * next;
        const float quick = sprite.IsVector() ? std::min(next, next * std::sqrt(QuickTexels / texels)) : next;
        const auto start = std::chrono::steady_clock::now();
        // A drawing is quicker made small than taken from the worker at its size; a bitmap is decoded whole either way.
        if (!sprite.IsVector()) {
            if (std::optional<Raster> queued = TakeQueued(sprite.Id())) {
                if (LogsFrameWork())
                    Log::Info(fmt::format("Atlas: frame {} took {} from the worker's queue in it, {:.2f} ms", _frame, sprite.Name(),
                                          MillisecondsSince(start)));
                return rasters.emplace_back(*queued).region;
            }
        }
        const Bitmap bitmap = sprite.Rasterise(quick);
        const AtlasRegion& region = rasters.emplace_back(Raster{quick, Add(bitmap), _frame}).region;
        if (LogsFrameWork())
            Log::Info(fmt::format("Atlas: frame {} made {} at {}x{} in it, {:.2f} ms", _frame, sprite.Name(), bitmap.width, bitmap.height,
                                  MillisecondsSince(start)));
        return region;
    }

    Queue(sprite, next);
    const float wanted = std::min(density, sprite.FinestDensity());
    const auto nearest =
        std::ranges::min_element(rasters, {}, [&](const Raster& raster) { return std::abs(std::log(raster.density / wanted)); });
    nearest->shown = _frame;
    return nearest->region;
}

void Atlas::Prepare(const Sprite& sprite, float density) {
    if (const Choice choice = Choose(sprite, density); !choice.best) Queue(sprite, choice.next);
}

const AtlasGlyph* Atlas::Prepare(const Typeface& face, uint32_t glyph) {
    if (const auto made = _glyphs.find({&face, glyph}); made != _glyphs.end()) return &made->second;
    if (!_fields.contains({&face, glyph}) && _fieldsPrepared++ >= PreparedFieldsPerFrame) return nullptr;
    _preparingField = true;
    const AtlasGlyph& found = Find(face, glyph);
    _preparingField = false;
    return &found;
}

const AtlasGlyph& Atlas::Find(const Typeface& face, uint32_t glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace({&face, glyph});
    if (!isNew) return entry->second;
    auto [made, unmade] = _fields.try_emplace({&face, glyph});
    if (unmade) {
        const auto start = std::chrono::steady_clock::now();
        made->second = face.Rasterise(glyph);
        // Fields made by `Prepare` are for a frame to come, and are not counted.
        if (LogsFrameWork() && !_preparingField) {
            ++_fieldsMade;
            _fieldsMilliseconds += MillisecondsSince(start);
        }
    }
    const GlyphField& field = made->second;
    if (field.texels.empty()) return entry->second;

    Bitmap bitmap(field.width, field.height);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = field.texels[i / 4];
    const Vec2 size = Vec2(field.width, field.height) / float{GlyphField::TexelsPerEm};
    return entry->second = {Add(bitmap), {field.topLeft.x, field.topLeft.y - size.y, size.x, size.y}};
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > LargestShared) {
        Texture& own = AddTexture(bitmap.width, bitmap.height);
        own.Upload(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
        return {&own, {0, 1, 1, -1}};
    }
    const Bitmap padded = WithMargin(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    shelf.page->Upload(shelf.used, shelf.top, padded.width, padded.height, padded.pixels.data());
    const Vec2 topLeft = Vec2(shelf.used + 1, shelf.top + 1) / float{PageSide};
    const Vec2 size = Vec2(bitmap.width, bitmap.height) / float{PageSide};
    shelf.used += padded.width;
    return {shelf.page, {topLeft.x, topLeft.y + size.y, size.x, -size.y}};
}

Texture& Atlas::AddTexture(int width, int height) {
    _texels += int64_t{width} * height;
    return *_textures.emplace_back(std::make_unique<Texture>(width, height));
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    constexpr int Step = 16;  // Shelves come in steps of height, so that similar pictures share one.
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 + Step && shelf.used + width <= PageSide) return shelf;
    }
    const int shelfHeight = (height + Step - 1) / Step * Step;
    const int top = _shelves.empty() ? PageSide : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight <= PageSide) return _shelves.emplace_back(Shelf{_shelves.back().page, top, shelfHeight, 0});
    Shelf& shelf = _shelves.emplace_back(Shelf{&AddTexture(PageSide, PageSide), 0, shelfHeight, 0});
    if (LogsFrameWork()) {
        const auto pages = std::ranges::count_if(_textures, [&](const auto& texture) { return IsPage(texture.get()); });
        Log::Info(fmt::format("Atlas: frame {} took a page, {} in all", _frame, pages));
    }
    return shelf;
}

}  // namespace Kestrane
