#pragma once

#include "Engine/core/OrderedMap.h"
#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

/// Every item that the player owns, by id. Each change, to the list or to an item, is saved at once.
class GearDatabase : public Tracked {
public:
    static constexpr std::string_view SaveKey = "gearDatabaseSaveKey";
    static constexpr std::string_view GearConfigsResourcesPath = "Shop/Gear";

    Event<const GearItem&> OnGearAdded, OnGearRemoved;

    /// Loads; a player who owns nothing gets the default weapon.
    explicit GearDatabase(const Asset<GearConfig>& defaultWeapon);

    /// An item whose element no longer exists is kept, without a `Config`.
    const OrderedMap<int, GearItem>& GearDictionary() const { return _items; }

    void AddGear(const GearItem& item);
    void RemoveGear(GearItem item);
    void ClearAllGear();

private:
    void Load();
    void Save() const;

    OrderedMap<int, GearItem> _items;
};

}  // namespace Kestrane
