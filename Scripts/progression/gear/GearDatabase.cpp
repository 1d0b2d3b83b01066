/*
 * Keeps the player's items in memory and writes the whole list back on a change. Loading joins
 * each stored record with its element by SkinElementId, since the Config itself is not stored, and
 * subscribes Save to the item's updates. An empty result, whether nothing was stored or the list
 * was cleared, leads to a default weapon.
 */
#include "Scripts/progression/gear/GearDatabase.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/gear/GearFactory.h"

namespace Kestrane {
namespace {

OrderedMap<int, Asset<GearConfig>> LoadElements() {
    OrderedMap<int, Asset<GearConfig>> elements;
    for (const std::string& path : Assets::List(GearDatabase::GearConfigsResourcesPath)) {
        const auto element = Asset<GearConfig>::Load(path);
        // When two elements share an id, the one listed first wins.
        if (element->Id() != GearConfig::NoId) elements.TryAdd(element->Id(), element);
    }
    return elements;
}

}  // namespace

GearDatabase::GearDatabase(const Asset<GearConfig>& defaultWeapon) {
    Load();
    if (_items.empty()) AddGear(GearFactory::GenerateGear(defaultWeapon, GearRarity::Common, 0, false));
}

void GearDatabase::Load() {
    const auto stored = LocalStorage::GetDictionary<int, GearData>(SaveKey);
    if (!stored) return;
    const auto elements = LoadElements();
    for (const auto& [id, record] : *stored) {
        const auto item = std::make_shared<GearData>(record);
        if (!IsDefined(item->Rarity) || item->CurrentLevel < 0) {
            // Only a damaged save holds these. The nearest rarity and level that can be keep the item, and every view can show it.
            const GearRarity rarity = GearRarity(Clamp(int(item->Rarity), 0, int(GearRarity::Legendary)));
            Log::Warning(Format("Gear {0} held rarity {1} and level {2}, which no play leaves, and is kept as {3} at level {4}", id,
                                int(item->Rarity), item->CurrentLevel, EnumName(rarity), std::max(item->CurrentLevel, 0)));
            // A record with rarity value -1 and level -3 becomes rarity value 0 at level 0. The
            // repaired values reach storage with the next Save.
            item->Rarity = rarity;
            item->CurrentLevel = std::max(item->CurrentLevel, 0);
        }
        _items.TryAdd(id, item);
        if (const auto* element = elements.Find(item->SkinElementId)) {
            item->Config = *element;
            item->OnDataUpdate.Subscribe(this, &GearDatabase::Save);
        } else {
            Log::Info(Format("No item of index {0}", item->SkinElementId));
        }
    }
}

void GearDatabase::Save() const {
    OrderedMap<int, GearData> records;
    for (const auto& [id, item] : _items) records.TryAdd(id, *item);
    LocalStorage::SetDictionary(SaveKey, records);
}

void GearDatabase::AddGear(const GearItem& item) {
    // Takes the lowest free id: with 0, 1 and 3 in use, the new item gets 2. The id must be set
    // before the item is added and saved under it.
    item->Id = 0;
    while (_items.Contains(item->Id)) ++item->Id;
    _items.TryAdd(item->Id, item);
    Save();
    item->OnDataUpdate.Subscribe(this, &GearDatabase::Save);
    OnGearAdded(item);
}

// Taken by value, so the item outlives Erase even when the caller passes a reference into the
// dictionary.
void GearDatabase::RemoveGear(GearItem item) {
    _items.Erase(item->Id);
    Save();
    item->OnDataUpdate.Unsubscribe(this);
    OnGearRemoved(item);
}

void GearDatabase::ClearAllGear() {
    // Handlers run while the items are still listed, unlike in RemoveGear. The loop walks the map
    // itself, so a handler must not add or remove gear.
    for (const auto& [id, item] : _items) OnGearRemoved(item);
    _items.clear();
    Save();
}

}  // namespace Kestrane
