/*
 * Draws a random item for a danger level, weighted by the items' chances.
 */
#include "Scripts/match/collectibles/CollectibleSpawnConfig.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"

namespace Kestrane {

const CollectibleTypeEntry* DangerEntry::GetRandomItem() const {
    if (collectibles.empty()) return nullptr;
    float draw = Random::Value();
    for (const CollectibleTypeEntry& item : collectibles) {
        // With chances 0.5, 0.3 and 0.2, a draw of 0.6 misses the first, is left at 0.1 and takes
        // the second.
        if (draw < item.chance) return &item;
        draw -= item.chance;
    }
    Log::Error("Sum of collectible probabilities not 1");
    // An even pick, so a list that has items never gives null.
    return &Random::Pick(collectibles);
}

const CollectibleTypeEntry* CollectibleSpawnConfig::GetRandomItemForDangerLevel(DangerLevel dangerLevel) const {
    const auto entry = std::ranges::find(entries, dangerLevel, &DangerEntry::dangerLevel);
    return entry == entries.end() ? nullptr : entry->GetRandomItem();
}

}  // namespace Kestrane
