#pragma once

#include "Scripts/match/ports/IPlayerEquipment.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/progression/skins/SkinManager.h"

namespace Kestrane {

class GearMergeController;
class GearStatManager;

/// The item in each slot. The player's stats follow the equipped items, also when one is levelled or merged.
class EquipmentManager : public Tracked, public IPlayerEquipment, public IWornGear {
public:
    static constexpr std::string_view SaveKey = "equipmentSaveKey";

    Event<const GearItem&> OnGearEquipped;
    Event<GearSlot> OnGearUnEquipped;

    /// Loads, and equips the first owned weapon when that leaves none equipped.
    EquipmentManager(const GearDatabase& database, const GearStatManager& stats, GearMergeController& merges, UpgradeManager& player);

    const OrderedMap<GearSlot, GearItem>& EquipmentDictionary() const { return _equipment; }
    GearItem TryGetEquipment(GearSlot slot) const;  ///< Empty for an empty slot.
    std::vector<const GearConfig*> WornGear() const override;

    void Equip(GearItem item);
    /// Empties the item's slot. The weapon can only be replaced.
    void UnEquip(const GearItem& item);
    void MakeSureWeaponEquipped() override;
    /// For developers: empties every slot, the weapon's too, and leaves the stats as they are.
    void Clear();

private:
    void Load();
    void Save() const;
    void PutOn(GearSlot slot, const GearItem& item);
    void ApplyStat(const GearData& item);
    bool EquipFirstWeaponIfUnarmed();
    void FollowMerge(const GearItem& kept, const std::vector<GearItem>& consumed);

    const GearDatabase& _database;
    const GearStatManager& _stats;
    Ref<UpgradeManager> _player;
    OrderedMap<GearSlot, GearItem> _equipment;
};

}  // namespace Kestrane
