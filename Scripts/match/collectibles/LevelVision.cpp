/*
 * Draws the level's silhouettes into a one-channel target, reads the pixels back on a later frame,
 * averages them into grid cells and lets `BarrierData` find the chunks. The grid and the camera
 * are centred on the same x, which is what lets a cell be turned back into a world position. The
 * callback runs in either case; after a failed read its `chunks` are unset.
 */
#include "Scripts/match/collectibles/LevelVision.h"

#include "Engine/core/Format.h"
#include "Engine/render/Readback.h"
#include "Engine/render/gl/RenderTarget.h"

namespace Kestrane {
namespace {

/// Each cell is the mean of its square of `1 << upscale` pixels, rounded down, as a mipmap of the picture would hold. Worked out here,
/// as a software driver compiles the mipmaps of each new size of picture, which took a tenth of a second in a bot turn's first frame.
std::vector<uint8_t> Reduce(const Readback::Pixels& picture, int upscale) {
    const int side = 1 << upscale, width = picture.width >> upscale, height = picture.height >> upscale;
    std::vector<uint8_t> cells(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int dy = 0; dy < side; ++dy)
                for (int dx = 0; dx < side; ++dx) sum += picture.values[size_t((y * side + dy) * picture.width + x * side + dx)];
            // Pixels 255, 255, 255 and 0 give 191. As the scan takes only 255 for solid, a cell
            // counts only when all of its pixels are covered.
            cells[size_t(y * width + x)] = uint8_t(sum / (side * side));
        }
    }
    return cells;
}

}  // namespace

void LevelVision::Describe(Fields& fields) {
    fields("visionCamera", visionCamera)("levelHeight", levelHeight)("levelOffsetY", levelOffsetY)("levelOffsetZ", levelOffsetZ);
    fields("gridSize", gridSize)("upscale", upscale);
    fields("removeColumnsLessThanFromGround", removeColumnsLessThanFromGround)("removeColumnsThinnerThan", removeColumnsThinnerThan);
}

BarrierData LevelVision::LayOutGrid(Vec2 moveBound) const {
    const int gridWidth = RoundToInt((moveBound.y - moveBound.x) / gridSize);
    // The width is rounded to whole cells, so the grid is centred to share the error between both
    // ends: bounds 0 and 1.96 with cells of 0.1 give 20 columns from -0.02 on. The two minimums
    // round down, so 0.45 m asks for 4 cells.
    return {.gridSize = gridSize,
            .gridWidth = gridWidth,
            .gridHeight = RoundToInt(levelHeight / gridSize),
            .minColumnHeight = FloorToInt(removeColumnsLessThanFromGround / gridSize),
            .minChunkWidth = FloorToInt(removeColumnsThinnerThan / gridSize),
            .gridWorldOffsetX = (moveBound.x + moveBound.y) / 2 - gridSize * float(gridWidth) / 2};
}

void LevelVision::AnalyzeLevel(Vec2 moveBound, float collectibleSize, float playerSize,
                               std::function<void(const BarrierData&)> onLevelAnalyzed) {
    BarrierData data = LayOutGrid(moveBound);
    data.collectibleSize = collectibleSize;
    data.playerSize = playerSize;

    // With an `upscale` of 1, a grid of 80 x 16 cells is drawn as 160 x 32 pixels.
    RenderTarget target(data.gridWidth << upscale, data.gridHeight << upscale, {.format = PixelFormat::R8});
    Log::Info(Format("Level Analysis: Creating a {0} x {1} texture", target.Width(), target.Height()));
    visionCamera->Object().SetPosition({(moveBound.x + moveBound.y) / 2, levelHeight / 2 + levelOffsetY, levelOffsetZ});
    // The size is measured from the middle of the view, so half the height covers all of it.
    visionCamera->orthographicSize = levelHeight / 2;
    visionCamera->RenderSilhouettes(target, visionCamera->layers);

    // The grid, the callback and `upscale` are copied, since the answer outlives this call.
    // `mutable` lets `FindChunks` fill the copy.
    Readback::Request(this, target, 0, [data, onLevelAnalyzed, upscale = upscale](const Readback::Pixels& picture) mutable {
        if (!picture.failed) data.FindChunks(Reduce(picture, upscale));
        onLevelAnalyzed(data);
    });
}

}  // namespace Kestrane
