#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

/// The level and the bot's poses as the player sees them, one bit a pixel, so that a pose can be slid along the level and tested
/// 64 pixels at a time. Layer 0 holds the static props and layer s + 1 the moving cover in slot s.
class BotHidingLevelData {
public:
    static constexpr int MASK_HEIGHT = 64;

    /// One word of object bits for each pixel, `MASK_HEIGHT` rows.
    void PackLevelMask(std::span<const uint32_t> pixels, int width);
    void InvalidateLevel();

    /// Starts a new set of poses; the masks are ready when that many have been packed.
    void ExpectPoses(int count);
    void PackPoseMask(int poseIndex, std::span<const uint8_t> pixels, int size, int height);
    bool PoseMasksReady() const { return _queuedPoseCount > 0 && _packedPoseCount >= _queuedPoseCount; }

    /// The columns at which the pose's left edge can stand with every pixel of it behind that layer.
    std::vector<int> FindFullyCoveredOffsets(int poseIndex, int layerIndex) const;

    /// Works out where each column's ray meets the plane z = `planeZ`, for the camera that drew the level.
    void CalculateColumnToWorldXMapping(Vec3 position, Quat rotation, float fieldOfView, float planeZ);
    /// NaN without a mapping, or outside the mask.
    float ColumnToWorldX(int column) const;
    /// Where the pose's centre is at that offset.
    float OffsetToWorldX(int offset) const { return ColumnToWorldX(offset + MASK_HEIGHT / 2); }
    /// -1 when no column is within half a column of it.
    int WorldXToColumn(float worldX) const;
    std::vector<float> GetPositionsInsideBounds(Vec2 bounds) const;

    int ColumnCount() const { return _width; }
    /// Pixels of any layer; -1 outside the mask.
    int ColumnLitPixelCount(int column) const;

private:
    struct PoseMask {
        std::array<uint64_t, MASK_HEIGHT> RowMasks{};
        std::vector<int> OccupiedRows;
        int Size = 0;  ///< Pixels; 0 for a pose that was never packed.
    };

    uint64_t EmptyWindow(int layer, int row, int offset) const;

    int _width = 0;  ///< 0 while there is no valid mask.
    int _wordsPerRow = 0;
    std::vector<std::vector<uint64_t>> _layerEmptyBits;  ///< A bit is set where the layer does not cover the pixel.
    std::vector<int> _columnLitPixelCounts;
    std::vector<float> _columnWorldX;

    std::vector<PoseMask> _poseMasks;
    int _queuedPoseCount = 0;
    int _packedPoseCount = 0;
};

}  // namespace Kestrane
