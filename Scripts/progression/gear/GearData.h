#pragma once

#include "Engine/core/Event.h"
#include "Scripts/foundation/toolkit/ValueExtensions.h"
#include "Scripts/progression/skins/GearConfig.h"

namespace Kestrane {

/// One owned piece of equipment: an element at a rarity and a level.
struct GearData {
    int Id = 0;  ///< Given by the database, which reuses the ids of removed items.
    int SkinElementId = GearConfig::NoId;
    GearRarity Rarity = GearRarity::Common;
    int CurrentLevel = 0;  ///< Shown as one more.
    bool WasViewed = false;
    Asset<GearConfig> Config;  ///< Not stored. Empty when the element no longer exists.
    Event<> OnDataUpdate, OnDestroyed;

    void Describe(Fields& fields) {
        fields("Id", Id)("SkinElementId", SkinElementId)("Rarity", Rarity)("CurrentLevel", CurrentLevel)("WasViewed", WasViewed);
    }

    GearSlot Slot() const { return Config->Slot(); }
    bool CanMerge(const GearData& other) const {
        return Rarity != GearRarity::Legendary && Rarity == other.Rarity && SkinElementId == other.SkinElementId;
    }

    void LevelUp() {
        ++CurrentLevel;
        OnDataUpdate();
    }
    void SetViewed(bool on) {
        if (std::exchange(WasViewed, on) != on) OnDataUpdate();
    }
    void MergeUp() {
        if (Rarity != GearRarity::Legendary) Rarity = Extensions::Next(Rarity);
        OnDataUpdate();
    }
    void MergeDestroy() const { OnDestroyed(); }
};

/// Shared, because a view may still show an item that a merge has consumed.
using GearItem = std::shared_ptr<GearData>;

}  // namespace Kestrane
