/*
 * Turns a picture of the cover into column heights, joins neighbouring columns into chunks, and
 * spreads pickup spots over the chunks and the gaps between them. The scan fills `chunks`, which
 * the spawn positions are later read from, so they come out empty until a scan has run. Both
 * halves work from the grid's sizes and minimums, which must be set beforehand.
 */
#include "Scripts/match/collectibles/BarrierData.h"

namespace Kestrane {

void BarrierData::FindChunks(std::span<const uint8_t> picture) {
    std::vector<BarrierColumn> columns = ScanColumns(picture);
    CreateChunksFromColumns(columns);
}

std::vector<BarrierColumn> BarrierData::ScanColumns(std::span<const uint8_t> picture) const {
    std::vector<BarrierColumn> columns(gridWidth);
    for (int column = 0; column < gridWidth; ++column) {
        // Columns are read from the far end of each row to undo the mirroring: with a `gridWidth`
        // of 16, column 0 is index 15 of a row. The count stops at the first cell below 255, so
        // cover above a hole adds nothing.
        int height = 0;
        while (height < gridHeight && picture[height * gridWidth + gridWidth - 1 - column] == 255) ++height;
        columns[column].height = height < std::min(minColumnHeight, gridHeight) ? 0 : height;
    }
    return columns;
}

void BarrierData::CreateChunksFromColumns(std::span<BarrierColumn> columns) {
    // Also drops the chunks of an earlier scan. From here an empty list means "no cover", not "not
    // read".
    chunks.emplace();
    int start = 0;
    // Runs one step past the last column, so that a run touching the edge is closed too.
    for (int column = 0; column <= gridWidth; ++column) {
        if (column < gridWidth && columns[column].height > 0) continue;
        const int width = column - start;
        // Heights 0 5 5 5 5 0 close a run at column 5, with `start` 1 and width 4. At least 1 is
        // asked for, as two empty columns in a row give a width of 0.
        if (width >= std::max(minChunkWidth, 1)) chunks->push_back({start, column - 1, MeasureDepth(columns.subspan(start, width))});
        start = column + 1;
    }
}

/// A column's depth is its distance to the nearest gap: past either end, or over the top of a column that is not of full height.
int BarrierData::MeasureDepth(std::span<BarrierColumn> run) const {
    int depth = 0, deepest = 0;
    for (BarrierColumn& column : run) {
        // Heights 16 16 1 16 16 in a grid 16 high give 1 2 1 2 3 here, and 1 2 1 2 1 after the
        // pass back, so the deepest is 2.
        depth = column.height < gridHeight ? std::min(depth + 1, column.height) : depth + 1;
        column.distanceToUnprotectedBox = depth;
    }
    depth = 0;
    for (auto column = run.rbegin(); column != run.rend(); ++column) {
        depth = column->distanceToUnprotectedBox = std::min(depth + 1, column->distanceToUnprotectedBox);
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

std::vector<Vec2> BarrierData::GetCollectibleSpawnOffsets(int start, int end, int maxDistance, float playerPositionX) const {
    const float span = GetSize(start, end);
    // Twelve columns of 0.1 m with a size of 0.5 m give two spots, 0.3 and 0.9 m from the left
    // edge. An empty range has a span of 0 and gives none.
    const int count = collectibleSize > 0 ? FloorToInt(span / collectibleSize) : 0;
    std::vector<Vec2> spots;
    for (int i = 0; i < count; ++i) {
        const float x = ColumnToWorld(float(start)) + span / float(count) * (float(i) + 0.5f);
        if (std::abs(x - playerPositionX) > playerSize + collectibleSize / 2) spots.emplace_back(x, RowToWorld(float(maxDistance)));
    }
    return spots;
}

std::vector<Vec2> BarrierData::GetChunkCollectibleSpawnOffsets(const BarrierChunk& chunk, float playerPositionX) const {
    return GetCollectibleSpawnOffsets(chunk.start, chunk.end, chunk.maxDistance, playerPositionX);
}

std::vector<CollectibleSpot> BarrierData::GetAllCollectibleSpawnPositions(float playerPositionX) const {
    if (!chunks) return {};
    std::vector<CollectibleSpot> spots;
    const auto add = [&](DangerLevel danger, const std::vector<Vec2>& positions) {
        for (const Vec2& position : positions) spots.push_back({danger, position});
    };
    int gapStart = 0;
    for (const BarrierChunk& chunk : *chunks) {
        // A chunk that starts where the gap would makes this range empty, which adds no spots.
        add(DangerLevel::Uncovered, GetCollectibleSpawnOffsets(gapStart, chunk.start - 1, 0, playerPositionX));
        add(chunk.CoverDanger(), GetChunkCollectibleSpawnOffsets(chunk, playerPositionX));
        gapStart = chunk.end + 1;
    }
    // Without chunks this is the whole width.
    add(DangerLevel::Uncovered, GetCollectibleSpawnOffsets(gapStart, gridWidth - 1, 0, playerPositionX));
    return spots;
}

}  // namespace Kestrane
