/*
 * Marks each tile of a coarse grid that a box touches, then reads the grid row by row into runs
 * and stacks equal runs of adjoining rows into one box.
 */
#include "Engine/render/passes/TexelBoxes.h"

#include <algorithm>

namespace Kestrane {

std::vector<TexelBox> UniteOnTiles(std::span<const TexelBox> boxes, glm::ivec2 size, int tile) {
    // Rounded up: 100 texels in tiles of 32 make 4 columns, the last cut to 4 texels by the `min`
    // below.
    const glm::ivec2 tiles = (size + tile - 1) / tile;
    std::vector<bool> marked(size_t(tiles.x) * tiles.y);
    const auto at = [&](int x, int y) { return marked[size_t(y) * tiles.x + x]; };
    for (const auto& [low, high] : boxes) {
        const glm::ivec2 from = glm::max(low, 0), to = glm::min(high, size);
        // Must come before the division: with `to.x` at 0, (0 - 1) / 32 gives 0, and column 0
        // would be marked for nothing.
        if (from.x >= to.x || from.y >= to.y) continue;
        for (int y = from.y / tile; y <= (to.y - 1) / tile; ++y)
            for (int x = from.x / tile; x <= (to.x - 1) / tile; ++x) marked[size_t(y) * tiles.x + x] = true;
    }

    std::vector<TexelBox> united;
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            if (!at(x, y)) continue;
            const int first = x;
            while (x + 1 < tiles.x && at(x + 1, y)) ++x;
            const TexelBox run{{first * tile, y * tile}, glm::min(glm::ivec2(x + 1, y + 1) * tile, size)};
            // A run of the row below over the same columns grows upward instead.
            const auto below = std::ranges::find_if(united, [&](const TexelBox& box) {
                return box.first.x == run.first.x && box.second.x == run.second.x && box.second.y == run.first.y;
            });
            if (below != united.end())
                below->second.y = run.second.y;
            else
                united.push_back(run);
        }
    }
    return united;
}

}  // namespace Kestrane
