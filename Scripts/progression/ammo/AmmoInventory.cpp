/*
 * Keeps the ammo inventory as one JSON record in local storage, where changes made through
 * GetOrCreate stay in memory until Save is called.
 */
#include "Scripts/progression/ammo/AmmoInventory.h"

#include <algorithm>

#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr std::string_view StorageKey = "special_ammo_inventory";

}  // namespace

AmmoInventory AmmoInventory::Load() { return LocalStorage::GetJson<AmmoInventory>(StorageKey).value_or(AmmoInventory{}); }

void AmmoInventory::Save() const { LocalStorage::SetJson(StorageKey, *this); }

AmmoInventoryEntry AmmoInventory::Read(SpecialAmmoType type) const {
    const auto found = std::ranges::find(entries, type, &AmmoInventoryEntry::type);
    return found != entries.end() ? *found : AmmoInventoryEntry{type};
}

// The reference points into the vector, so a later call that appends an entry can invalidate it.
// Use it at once rather than keep it.
AmmoInventoryEntry& AmmoInventory::GetOrCreate(SpecialAmmoType type) {
    const auto found = std::ranges::find(entries, type, &AmmoInventoryEntry::type);
    return found != entries.end() ? *found : entries.emplace_back(AmmoInventoryEntry{type});
}

}  // namespace Kestrane
