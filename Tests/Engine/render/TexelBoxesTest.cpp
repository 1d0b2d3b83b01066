/*
 * Unites boxes of texels on a grid of tiles and checks the result texel by texel. Coverage counts
 * how many boxes hold each texel, for the input and for the output, and the two counts are
 * compared.
 */
#include <gtest/gtest.h>

#include "Engine/render/passes/TexelBoxes.h"

namespace Kestrane {
namespace {

// Neither side is a multiple of the tile size: 100 is 12 tiles and 4 texels, 70 is 8 tiles and 6,
// so the last tiles are cut by the edges.
const glm::ivec2 MapSize(100, 70);
constexpr int Tile = 8;

/// How many of the boxes hold each texel of the map.
std::vector<int> Coverage(std::span<const TexelBox> boxes) {
    std::vector<int> count(size_t(MapSize.x) * MapSize.y);
    // The high corner is not part of a box. Clamping drops what lies outside the map, and a box
    // with equal corners on an axis counts nothing.
    for (const auto& [low, high] : boxes)
        for (int y = std::max(low.y, 0); y < std::min(high.y, MapSize.y); ++y)
            for (int x = std::max(low.x, 0); x < std::min(high.x, MapSize.x); ++x) ++count[size_t(y) * MapSize.x + x];
    return count;
}

TEST(TexelBoxes, UnitedTheyHoldEveryTexelOnceInWholeTiles) {
    const std::vector<std::vector<TexelBox>> cases = {
        {{{3, 4}, {20, 9}}},
        {{{3, 4}, {20, 30}}, {{10, 10}, {40, 20}}, {{12, 12}, {14, 14}}},  // overlapping
        {{{0, 0}, {5, 5}}, {{60, 50}, {70, 60}}},                          // apart
        {{{-5, 60}, {30, 90}}, {{95, -3}, {120, 10}}},                     // over the edges
        {{{50, 50}, {50, 60}}, {{30, 20}, {31, 21}}},                      // one of them empty
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::vector<TexelBox> united = UniteOnTiles(cases[i], MapSize, Tile);
        const std::vector<int> wanted = Coverage(cases[i]), got = Coverage(united);
        for (size_t texel = 0; texel < got.size(); ++texel) {
            ASSERT_LE(got[texel], 1) << "case " << i << ": overlap at texel " << texel;
            // A texel that nobody asked for may be held, since boxes grow to whole tiles: the
            // first case, 3, 4 to 20, 9, grows to 0, 0 to 24, 16.
            ASSERT_TRUE(got[texel] == 1 || wanted[texel] == 0) << "case " << i << ": texel " << texel << " left out";
        }
        for (const auto& [low, high] : united) {
            // The low corners alone must lie on the grid, as a high corner may stop at the map's
            // edge.
            EXPECT_TRUE(low.x % Tile == 0 && low.y % Tile == 0) << "case " << i;
            EXPECT_TRUE(glm::all(glm::lessThanEqual(high, MapSize)) && glm::all(glm::greaterThanEqual(low, glm::ivec2(0)))) << i;
        }
    }
}

TEST(TexelBoxes, RowsOfTheSameColumnsMakeOneBox) {
    const std::vector<TexelBox> overlapping = {{{0, 0}, {30, 30}}, {{5, 5}, {25, 25}}, {{10, 2}, {20, 28}}};
    const std::vector<TexelBox> united = UniteOnTiles(overlapping, MapSize, Tile);
    ASSERT_EQ(united.size(), 1u);
    // The other two boxes lie inside the first, whose 30 rounds up to 32, four tiles.
    EXPECT_EQ(united.front(), TexelBox({0, 0}, {32, 32}));
}

}  // namespace
}  // namespace Kestrane
