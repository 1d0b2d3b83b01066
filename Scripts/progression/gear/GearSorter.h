#pragma once

#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

KESTRANE_ENUM(GearSortMode, Rarity, Level, Slot, Merge);

/// The orders of the gear list. Items with equal keys keep their order.
namespace GearSorter {

constexpr int ItemsPerMerge = 3;

struct MergeAnalysis {
    std::vector<GearItem> valid, invalid;  ///< Group by group, the highest level first.
    int mergesAmount = 0;                  ///< Groups, however large.
};

MergeAnalysis AnalyseMergeableItems(std::vector<GearItem> items);
std::vector<GearItem> Sort(GearSortMode mode, std::vector<GearItem> items);

}  // namespace GearSorter

}  // namespace Kestrane
