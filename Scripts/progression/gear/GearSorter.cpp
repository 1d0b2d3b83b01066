/*
 * Orders gear lists by a key of integers or, for merging, by groups of equal element and rarity.
 * The merge order puts the groups that can merge ahead of the rest. The functions work on their
 * own copy of the list, so the caller's order stays as it was.
 */
#include "Scripts/progression/gear/GearSorter.h"

#include <algorithm>
#include <array>

namespace Kestrane {
namespace {

// Keys compare from left to right, and a minus sign puts the larger value first. By Level, an item
// at level 5 gives -5 and comes before one at level 2 with -2. Unused places are zero. Slot mode
// needs items with a Config.
std::array<int, 4> SortKey(GearSortMode mode, const GearData& item) {
    const int rarity = int(item.Rarity), level = item.CurrentLevel, element = item.SkinElementId;
    if (mode == GearSortMode::Level) return {-level, rarity, element};
    if (mode == GearSortMode::Slot) return {-int(item.Slot()), rarity, element, -level};
    return {-rarity, element, -level};
}

}  // namespace

GearSorter::MergeAnalysis GearSorter::AnalyseMergeableItems(std::vector<GearItem> items) {
    // This sort decides the order of the groups: rarest first and, within a rarity, the group
    // holding the lowest level first.
    std::ranges::stable_sort(items, {}, [](const GearItem& item) { return std::pair(-int(item->Rarity), item->CurrentLevel); });
    MergeAnalysis analysis;
    for (auto group = items.begin(); group != items.end();) {
        // A copy of the pointer, because the partition moves the elements that the iterator refers
        // to. The item matches itself, so a group is never empty and the loop advances.
        const GearItem first = *group;
        const auto end = std::stable_partition(group, items.end(), [&](const GearItem& item) {
            return item->SkinElementId == first->SkinElementId && item->Rarity == first->Rarity;
        });
        std::ranges::stable_sort(group, end, std::greater{}, &GearData::CurrentLevel);
        const bool valid = end - group >= ItemsPerMerge && first->Rarity != GearRarity::Legendary;
        auto& list = valid ? analysis.valid : analysis.invalid;
        list.insert(list.end(), group, end);
        if (valid) ++analysis.mergesAmount;
        group = end;
    }
    return analysis;
}

std::vector<GearItem> GearSorter::Sort(GearSortMode mode, std::vector<GearItem> items) {
    if (mode == GearSortMode::Merge) {
        MergeAnalysis analysis = AnalyseMergeableItems(std::move(items));
        analysis.valid.insert(analysis.valid.end(), analysis.invalid.begin(), analysis.invalid.end());
        return analysis.valid;
    }
    std::ranges::stable_sort(items, {}, [mode](const GearItem& item) { return SortKey(mode, *item); });
    return items;
}

}  // namespace Kestrane
