/*
 * Holds at most one item per slot and feeds its stat to the player. Loading and equipping both end
 * in PutOn, which fills the slot, applies the stat and subscribes to the item, so a later change
 * of level or rarity applies it again. Storage holds item ids alone, so the gear database must
 * have its items before this is constructed. Equip and UnEquip save before they raise their event.
 */
#include "Scripts/progression/gear/EquipmentManager.h"

#include <algorithm>
#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/gear/GearMergeController.h"
#include "Scripts/progression/gear/GearStatManager.h"
#include "Scripts/progression/gear/UpgradeManager.h"

namespace Kestrane {

EquipmentManager::EquipmentManager(const GearDatabase& database, const GearStatManager& stats, GearMergeController& merges,
                                   UpgradeManager& player)
    : _database(database), _stats(stats), _player(&player) {
    // Subscribed before the load because arming an unarmed player goes through Equip, which raises
    // OnGearEquipped. Items restored by Load go straight to PutOn and raise nothing.
    OnGearEquipped.Subscribe(this, [this](const GearItem& item) { OnGearPutOn(*item->Config); });
    OnGearUnEquipped.Subscribe(this, [this](GearSlot slot) { OnGearTakenOff(slot); });
    merges.OnMerge.Subscribe(this, &EquipmentManager::FollowMerge);
    Load();
    EquipFirstWeaponIfUnarmed();
}

void EquipmentManager::Load() {
    const auto stored = LocalStorage::GetDictionary<GearSlot, int>(SaveKey);
    if (!stored) return;
    for (const auto& [slot, id] : *stored) {
        const GearItem* item = _database.GearDictionary().Find(id);
        if (!item) {
            Log::Error(Format("{0} {1} equipment lost", EnumName(slot), id));
        } else if (!(*item)->Config) {
            Log::Error(Format("Equipment {0} has null GearConfig (SkinElementId: {1})", EnumName(slot), (*item)->SkinElementId));
        } else {
            PutOn(slot, *item);
        }
    }
    // Ids are reused, so a dropped entry that stayed stored would come to name another item.
    if (_equipment.size() != stored->size()) Save();
}

void EquipmentManager::Save() const {
    OrderedMap<GearSlot, int> ids;
    for (const auto& [slot, item] : _equipment) ids.TryAdd(slot, item->Id);
    LocalStorage::SetDictionary(SaveKey, ids);
}

GearItem EquipmentManager::TryGetEquipment(GearSlot slot) const {
    const GearItem* item = _equipment.Find(slot);
    return item ? *item : nullptr;
}

std::vector<const GearConfig*> EquipmentManager::WornGear() const {
    std::vector<const GearConfig*> worn;
    for (const auto& [slot, item] : _equipment) {
        if (item->Config) {
            worn.push_back(item->Config.Get());
        } else {
            Log::Error(Format("equip {0} {1} has no saved element", EnumName(slot), item->Id));
        }
    }
    return worn;
}

void EquipmentManager::Equip(GearItem item) {
    // UnEquip turns weapons down, so an old weapon has to be unsubscribed here; otherwise its
    // later updates would still write its stat into the slot.
    if (const GearItem old = TryGetEquipment(item->Slot())) {
        old->OnDataUpdate.Unsubscribe(this);
        UnEquip(old);
    }
    PutOn(item->Slot(), item);
    Log::Info(Format("{0} equipped", item->Config->Name()));
    Save();
    OnGearEquipped(item);
}

void EquipmentManager::UnEquip(const GearItem& item) {
    // Both locals are copies, because the argument may refer to the very map entry that Erase
    // removes. The slot decides what comes off, even if another item is worn there.
    const GearSlot slot = item->Slot();
    const GearItem worn = TryGetEquipment(slot);
    if (!worn || slot == GearSlot::Weapon) return;
    Log::Info(Format("{0} unequipped", worn->Config->Name()));
    worn->OnDataUpdate.Unsubscribe(this);
    worn->Config->StatEffect()->ResetStat(*_player, slot);
    _equipment.Erase(slot);
    Save();
    OnGearUnEquipped(slot);
}

void EquipmentManager::MakeSureWeaponEquipped() {
    if (EquipFirstWeaponIfUnarmed()) QVKAnalyticsHelper::Instance()->SendEvent("zeroPowerFixAttempt");
}

void EquipmentManager::Clear() {
    for (const auto& [slot, item] : _equipment) OnGearUnEquipped(slot);
    _equipment.clear();
    Save();
}

void EquipmentManager::PutOn(GearSlot slot, const GearItem& item) {
    _equipment[slot] = item;
    ApplyStat(*item);
    // The handler holds a plain reference, since a shared pointer kept in the item's own event
    // would keep the item alive for good.
    item->OnDataUpdate.Subscribe(this, [this, &data = *item] { ApplyStat(data); });
}

void EquipmentManager::ApplyStat(const GearData& item) {
    item.Config->StatEffect()->ApplyStat(*_player, item.Slot(), _stats.GetStatValue(item));
}

bool EquipmentManager::EquipFirstWeaponIfUnarmed() {
    if (_equipment.Contains(GearSlot::Weapon)) return false;
    for (const auto& [id, item] : _database.GearDictionary()) {
        // Slot() reads the Config, so an item without one must be passed over first.
        if (!item->Config || item->Slot() != GearSlot::Weapon) continue;
        Equip(item);
        return true;
    }
    return false;
}

void EquipmentManager::FollowMerge(const GearItem& kept, const std::vector<GearItem>& consumed) {
    // Handles a worn item that was consumed: if item 4 was worn and went into item 2, the slot now
    // stores 2. A kept item that was worn has already reapplied its stat when MergeUp raised
    // OnDataUpdate. An empty slot gives null, which matches no consumed item.
    if (std::ranges::count(consumed, TryGetEquipment(kept->Slot())) > 0) Equip(kept);
}

}  // namespace Kestrane
