/*
 * Checks the orders that GearSorter gives to a list of items, and how it separates the items that
 * can be merged from the rest. Items are compared as pairs of element and level, which is enough
 * to tell them apart in these lists.
 */
#include <gtest/gtest.h>

#include "Scripts/progression/gear/GearSorter.h"

namespace Kestrane {
namespace {

GearItem Item(int element, GearRarity rarity, int level) {
    auto item = std::make_shared<GearData>();
    item->SkinElementId = element;
    item->Rarity = rarity;
    item->CurrentLevel = level;
    return item;
}

std::vector<std::pair<int, int>> ElementsAndLevels(const std::vector<GearItem>& items) {
    std::vector<std::pair<int, int>> shown;
    for (const GearItem& item : items) shown.emplace_back(item->SkinElementId, item->CurrentLevel);
    return shown;
}

using Shown = std::vector<std::pair<int, int>>;

TEST(GearSorterTest, MergeGroupsCountOnceListFirstAndLeaveLegendariesOut) {
    using enum GearRarity;
    // Element 7 comes five times and element 9 twice, both Rare. Element 30 comes three times as
    // Legendary and element 4 once.
    const std::vector<GearItem> items{Item(9, Rare, 1),       Item(7, Rare, 2), Item(7, Rare, 0),  Item(30, Legendary, 0),
                                      Item(7, Rare, 5),       Item(9, Rare, 3), Item(7, Rare, 1),  Item(30, Legendary, 1),
                                      Item(30, Legendary, 2), Item(7, Rare, 4), Item(4, Common, 0)};
    const GearSorter::MergeAnalysis analysis = GearSorter::AnalyseMergeableItems(items);
    // The five of element 7 make one merge, not one for each item. The pair of element 9 is too
    // few to make any.
    EXPECT_EQ(analysis.mergesAmount, 1);
    EXPECT_EQ(ElementsAndLevels(analysis.valid), (Shown{{7, 5}, {7, 4}, {7, 2}, {7, 1}, {7, 0}}));
    EXPECT_EQ(ElementsAndLevels(analysis.invalid), (Shown{{30, 2}, {30, 1}, {30, 0}, {9, 3}, {9, 1}, {4, 0}}));
    // Merge order is the valid list followed by the invalid one.
    EXPECT_EQ(ElementsAndLevels(GearSorter::Sort(GearSortMode::Merge, items)),
              (Shown{{7, 5}, {7, 4}, {7, 2}, {7, 1}, {7, 0}, {30, 2}, {30, 1}, {30, 0}, {9, 3}, {9, 1}, {4, 0}}));
}

TEST(GearSorterTest, RarityAndLevelOrdersBreakTiesByTheirOwnKeys) {
    using enum GearRarity;
    const std::vector<GearItem> items{Item(5, Common, 3), Item(2, Epic, 1), Item(2, Epic, 4), Item(1, Common, 3), Item(8, Great, 9)};
    // Rarity falls from Epic through Great to Common. Inside Epic the higher level leads, and the
    // two Commons of level 3 go by rising element.
    EXPECT_EQ(ElementsAndLevels(GearSorter::Sort(GearSortMode::Rarity, items)), (Shown{{2, 4}, {2, 1}, {8, 9}, {1, 3}, {5, 3}}));
    // Levels fall 9, 4, 3, 3, 1, and the tie at 3 again goes to the lower element.
    EXPECT_EQ(ElementsAndLevels(GearSorter::Sort(GearSortMode::Level, items)), (Shown{{8, 9}, {2, 4}, {1, 3}, {5, 3}, {2, 1}}));
    // The mode 7 gives the same list as Rarity.
    EXPECT_EQ(ElementsAndLevels(GearSorter::Sort(GearSortMode(7), items)), (Shown{{2, 4}, {2, 1}, {8, 9}, {1, 3}, {5, 3}}));
}

}  // namespace
}  // namespace Kestrane
