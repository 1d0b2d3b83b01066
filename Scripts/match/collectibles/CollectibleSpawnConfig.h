#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/CombatTypes.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

struct CollectibleTypeEntry {
    CurrencyType type = CurrencyType::Money;
    float chance = 0;  ///< 0..1; those of one danger level add up to 1.
    float reward = 0;  ///< Trophies, a share of the arena's prize, or a share of full health.

    void Describe(Fields& fields) { fields("type", type)("chance", chance)("reward", reward); }
};

/// What can lie on the spots of one danger level.
struct DangerEntry {
    DangerLevel dangerLevel = DangerLevel::Safe;
    std::vector<CollectibleTypeEntry> collectibles;

    void Describe(Fields& fields) { fields("dangerLevel", dangerLevel)("collectibles", collectibles); }
    /// Null when there are no items.
    const CollectibleTypeEntry* GetRandomItem() const;
};

/// An arena's pickups.
struct CollectibleSpawnConfig : DataAsset {
    int minCount = 0, maxCount = 0;  ///< For each of the bot's turns; both included.
    std::vector<DangerEntry> entries;

    void Describe(Fields& fields) override { fields("minCount", minCount)("maxCount", maxCount)("entries", entries); }
    /// Null for a danger level that has no items.
    const CollectibleTypeEntry* GetRandomItemForDangerLevel(DangerLevel dangerLevel) const;
};

class LevelCollectiblesConfig : public RemoteCsvEntry {
public:
    bool isEnabled = false;

private:
    void DescribeValues(Fields& fields) override { fields("isEnabled", isEnabled, CsvColumn("isEnabled")); }
};

}  // namespace Kestrane
