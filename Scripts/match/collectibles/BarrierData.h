#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/core/Math.h"
#include "Scripts/foundation/types/CombatTypes.h"

namespace Kestrane {

struct BarrierColumn {
    int height = 0;                    ///< Rows of solid cover from the ground up.
    int distanceToUnprotectedBox = 0;  ///< Cells by which the column lies inside the barrier's outline.
};

/// A run of columns that form one barrier.
struct BarrierChunk {
    int start = 0;
    int end = 0;           ///< Inclusive.
    int maxDistance = -1;  ///< Cells; how deep its best protection is.

    DangerLevel CoverDanger() const {
        return maxDistance >= 10 ? DangerLevel::Safe : maxDistance < 5 ? DangerLevel::High : DangerLevel::Medium;
    }
    bool ContainsColumn(int column) const { return start <= column && column <= end; }
    int DistanceToColumn(int column) const { return std::min(std::abs(start - column), std::abs(end - column)); }
};

struct CollectibleSpot {
    DangerLevel danger = DangerLevel::Uncovered;
    Vec2 position{0};  ///< World x, and the depth of its protection in metres.
};

/// The cover on the player's side as a grid, and the spots between and behind it where pickups can go.
struct BarrierData {
    float gridSize = 0.1f;  ///< Metres a cell.
    int gridWidth = 0;
    int gridHeight = 0;
    int minColumnHeight = 0;                          ///< Rows; anything lower is no cover.
    int minChunkWidth = 0;                            ///< Columns; anything narrower is no cover.
    float gridWorldOffsetX = 0;                       ///< World x of column 0.
    float collectibleSize = 0;                        ///< Metres.
    float playerSize = 0;                             ///< Metres.
    std::optional<std::vector<BarrierChunk>> chunks;  ///< In column order; none when the level could not be read.

    /// Fills `chunks` from a picture taken from the bot's side, so mirrored: a byte a cell, 255 where solid, the ground row first.
    void FindChunks(std::span<const uint8_t> picture);

    /// In column order, leaving out those next to the player.
    std::vector<CollectibleSpot> GetAllCollectibleSpawnPositions(float playerPositionX) const;
    std::vector<Vec2> GetCollectibleSpawnOffsets(int start, int end, int maxDistance, float playerPositionX) const;
    std::vector<Vec2> GetChunkCollectibleSpawnOffsets(const BarrierChunk& chunk, float playerPositionX) const;

    float ColumnToWorld(float column) const { return gridWorldOffsetX + gridSize * column; }
    float RowToWorld(float row) const { return gridSize * std::min(row, float(gridHeight)); }
    float GetSize(int columnStart, int columnEnd) const { return gridSize * float(columnEnd - columnStart + 1); }

private:
    std::vector<BarrierColumn> ScanColumns(std::span<const uint8_t> picture) const;
    void CreateChunksFromColumns(std::span<BarrierColumn> columns);
    int MeasureDepth(std::span<BarrierColumn> run) const;
};

}  // namespace Kestrane
