/*
 * The tests paint bit pictures of a level and of body poses, pack them, and ask where a pose would
 * be fully hidden. They also map picture columns to world positions and back, and check where a
 * moving target can be met.
 */
#include "Scripts/match/bots/vision/BotHidingLevelData.h"

#include <gtest/gtest.h>

#include "Scripts/match/bots/vision/Intercept.h"

namespace Kestrane {
namespace {

constexpr int Side = BotHidingLevelData::MASK_HEIGHT;
constexpr int Width = 200;

/// ORs `value` into the columns [left, right) of the lowest `height` rows.
template <class Pixel>
void Paint(std::vector<Pixel>& picture, int left, int right, int height, Pixel value) {
    for (int row = 0; row < height; ++row)
        for (int column = left; column < right; ++column) picture[row * picture.size() / Side + column] |= value;
}

BotHidingLevelData WallAndMovingCover() {
    std::vector<uint32_t> level(Width * Side);
    // Each bit of a level pixel is one layer, here bits 0 and 2. The two strips overlap in columns
    // 130 to 132.
    Paint(level, 121, 133, 30, 1u);  // Across a word boundary.
    Paint(level, 130, 141, 45, 1u << 2);
    BotHidingLevelData data;
    data.PackLevelMask(level, Width);
    data.ExpectPoses(2);
    for (const auto& [index, height] : {std::pair{0, 30}, {1, 31}}) {
        std::vector<uint8_t> pose(Side * Side);
        Paint<uint8_t>(pose, 27, 37, height, 255);
        EXPECT_FALSE(data.PoseMasksReady());
        data.PackPoseMask(index, pose, Side, Side);
    }
    return data;
}

TEST(BotHidingLevelDataTest, APoseIsCoveredOnlyWhereOneLayerHidesAllOfIt) {
    BotHidingLevelData data = WallAndMovingCover();
    ASSERT_TRUE(data.PoseMasksReady());
    // The pose fills columns 27 to 36 and the wall 121 to 132, so it fits when shifted by 121 - 27
    // = 94 up to 132 - 36 = 96. At 98 both layers together would hide it, but neither does alone.
    EXPECT_EQ(data.FindFullyCoveredOffsets(0, 0), (std::vector{94, 95, 96}));
    EXPECT_EQ(data.FindFullyCoveredOffsets(1, 2), (std::vector{103, 104}));
    for (const auto& [pose, layer] : {std::pair{1, 0}, {0, 1}, {0, 3}, {2, 0}, {-1, 0}})
        EXPECT_TRUE(data.FindFullyCoveredOffsets(pose, layer).empty()) << pose << " " << layer;
    // Both layers light this column, 30 and 45 rows high; a row lit in both counts once.
    EXPECT_EQ(data.ColumnLitPixelCount(131), 45);

    data.InvalidateLevel();
    EXPECT_TRUE(data.FindFullyCoveredOffsets(0, 0).empty());
}

TEST(BotHidingLevelDataTest, ColumnsMapToTheBotsPlaneAndBack) {
    BotHidingLevelData data = WallAndMovingCover();
    EXPECT_TRUE(std::isnan(data.ColumnToWorldX(0)));
    for (const float yaw : {0.0f, 180.0f}) {
        const float sign = yaw == 0 ? 1 : -1;
        data.CalculateColumnToWorldXMapping({3, 1, 0}, Euler(0, yaw, 0), 90, 32 * sign);  // One metre a column.
        // The offset is the pose picture's left edge, and its middle lies 32 columns on: 78 + 32 =
        // 110, whose centre is 10.5 columns past the middle of 200, which stands at x = 3.
        EXPECT_NEAR(data.OffsetToWorldX(78), 3 + 10.5f * sign, 1e-3f);
        EXPECT_EQ(data.WorldXToColumn(3 + 10.9f * sign), 110);
        EXPECT_EQ(data.WorldXToColumn(3 + 99.9f * sign), 199);
        EXPECT_EQ(data.WorldXToColumn(3 + 100.1f * sign), -1);
        EXPECT_EQ(data.GetPositionsInsideBounds({2, 5}).size(), 3u);
    }
}

TEST(InterceptTest, MeetsWhatItCanCatch) {
    const Vec3 target(0, 0, 40);
    EXPECT_EQ(TryGetInterceptPoint({}, target, Vec3(0), 100), target);
    // Met after 10 s: the target has gone 30 sideways, and the distance of 50 takes 10 s at speed
    // 5.
    EXPECT_EQ(TryGetInterceptPoint({}, target, {3, 0, 0}, 5), Vec3(30, 0, 40));
    EXPECT_EQ(TryGetInterceptPoint({}, target, {0, 0, -5}, 5), Vec3(0, 0, 20));
    EXPECT_FALSE(TryGetInterceptPoint({}, target, {0, 0, 5}, 5));
    EXPECT_FALSE(TryGetInterceptPoint({}, target, {9, 0, 0}, 5));
    EXPECT_FALSE(TryGetInterceptPoint({}, target, Vec3(0), 0));
}

}  // namespace
}  // namespace Kestrane
