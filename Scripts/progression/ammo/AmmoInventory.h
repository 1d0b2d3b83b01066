#pragma once

#include "Engine/core/Fields.h"
#include "Scripts/foundation/types/LoadoutTypes.h"

namespace Kestrane {

struct AmmoInventoryEntry {
    SpecialAmmoType type = SpecialAmmoType::Default;
    int count = 0;           ///< Clips; one lasts a match.
    bool introSeen = false;  ///< The unlock's free clips were granted.
    bool notificationDismissed = false;

    void Describe(Fields& fields) {
        fields("type", type)("count", count)("introSeen", introSeen)("notificationDismissed", notificationDismissed);
    }
};

/// The stored record of what the player owns and has equipped.
struct AmmoInventory {
    std::vector<AmmoInventoryEntry> entries;  ///< One for each type that was ever touched.
    SpecialAmmoType equippedType = SpecialAmmoType::Default;
    bool introSeen = false;

    /// Empty when nothing readable is stored.
    static AmmoInventory Load();
    void Save() const;

    /// A blank entry for an untouched type.
    AmmoInventoryEntry Read(SpecialAmmoType type) const;
    AmmoInventoryEntry& GetOrCreate(SpecialAmmoType type);

    void Describe(Fields& fields) { fields("entries", entries)("equippedType", equippedType)("introSeen", introSeen); }
};

}  // namespace Kestrane
