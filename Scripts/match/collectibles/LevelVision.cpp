#include "Scripts/match/collectibles/LevelVision.h"

#include "Engine/core/Format.h"
#include "Engine/render/Readback.h"
#include "Engine/render/gl/RenderTarget.h"

namespace Kestrane {

void LevelVision::Describe(Fields& fields) {
    fields("visionCamera", visionCamera)("levelHeight", levelHeight)("levelOffsetY", levelOffsetY)("levelOffsetZ", levelOffsetZ);
    fields("gridSize", gridSize)("upscale", upscale);
    fields("removeColumnsLessThanFromGround", removeColumnsLessThanFromGround)("removeColumnsThinnerThan", removeColumnsThinnerThan);
}

BarrierData LevelVision::LayOutGrid(Vec2 moveBound) const {
    const int gridWidth = RoundToInt((moveBound.y - moveBound.x) / gridSize);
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

    RenderTarget target(data.gridWidth << upscale, data.gridHeight << upscale, {.format = PixelFormat::R8, .mipmaps = true});
    Log::Info(Format("Level Analysis: Creating a {0} x {1} texture", target.Width(), target.Height()));
    visionCamera->Object().SetPosition({(moveBound.x + moveBound.y) / 2, levelHeight / 2 + levelOffsetY, levelOffsetZ});
    visionCamera->orthographicSize = levelHeight / 2;
    visionCamera->RenderSilhouettes(target, visionCamera->layers);

    Readback::Request(this, target, upscale, [data, onLevelAnalyzed](const Readback::Pixels& picture) mutable {
        if (!picture.failed) data.FindChunks(picture.values);
        onLevelAnalyzed(data);
    });
}

}  // namespace Kestrane
