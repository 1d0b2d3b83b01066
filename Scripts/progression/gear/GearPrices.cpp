/*
 * Looks up the price of a level and the factor for a slot and rarity, both from lists that a
 * payload can replace. Validate gathers the problems of a new list, and ApplyPayload stores it
 * whole without checks of its own, so a list has to pass Validate first.
 */
#include "Scripts/progression/gear/GearPrices.h"

#include <set>
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Math.h"

namespace Kestrane {
namespace {

// Searches from the back, so a later entry overrides an earlier one for the same pair. The pointer
// is into the given list and ends with it.
const GearPriceFactorEntry* FindLast(const std::vector<GearPriceFactorEntry>& entries, GearSlot slot, GearRarity rarity) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Slot == slot && entry->Rarity == rarity) return &*entry;
    }
    return nullptr;
}

}  // namespace

// With three prices, level 7 reads index 2 and a negative level reads index 0. An empty list has
// no index to read, which is why Validate rejects it.
int GearPriceByLevelConfig::GetPrice(int level) const { return _prices.at(Clamp(level, 0, int(_prices.size()) - 1)); }

bool GearPriceByLevelConfig::Validate(const std::vector<int>& prices, std::vector<std::string>& problems) {
    if (prices.empty()) problems.emplace_back("no prices");
    for (int i = 0; i < int(prices.size()); ++i) {
        // A price of zero passes, unlike a factor of zero below.
        if (prices[i] < 0) problems.push_back(Format("negative price at index {0}: {1}", i, prices[i]));
    }
    return problems.empty();
}

void GearPriceByLevelConfig::ApplyPayload(const std::vector<int>& prices) {
    _prices = prices;
    std::string list;
    for (int price : prices) list += Format("{0}{1}", list.empty() ? "" : ", ", price);
    Log::Info(Format("[GearPriceByLevelConfig] Json loaded successfully - {0}", list));
}

float GearPriceFactorConfig::GetFactor(GearSlot slot, GearRarity rarity) const {
    if (const auto* entry = FindLast(_entries, slot, rarity)) return entry->Factor;
    Log::Error(Format("{0} {1} has no price factor", EnumName(slot), EnumName(rarity)));
    return 1;
}

bool GearPriceFactorConfig::Validate(const Entries& entries, std::vector<std::string>& problems) {
    if (entries.empty()) problems.emplace_back("no price factor entries");
    std::set<GearSlot> slots;
    std::set<GearRarity> rarities;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[i].Factor <= 0) problems.push_back(Format("non-positive factor at index {0}: {1}", i, entries[i].Factor));
        slots.insert(entries[i].Slot);
        rarities.insert(entries[i].Rarity);
    }
    // Every slot named must be paired with every rarity named. Entries for Weapon/Common and
    // Eyebrows/Legendary alone give two problems, Weapon/Legendary and Eyebrows/Common. A slot or
    // rarity that no entry names is not noticed here; GetFactor then logs an error and returns 1.
    for (GearSlot slot : slots) {
        for (GearRarity rarity : rarities) {
            if (!FindLast(entries, slot, rarity)) problems.push_back(Format("missing price factor for {0}/{1}", slot, rarity));
        }
    }
    return problems.empty();
}

void GearPriceFactorConfig::ApplyPayload(const Entries& entries) {
    _entries = entries;
    std::string list;
    for (const auto& entry : entries) list += Format("{0}{1}/{2}:{3}", list.empty() ? "" : ", ", entry.Slot, entry.Rarity, entry.Factor);
    Log::Info(Format("[GearPriceFactorConfig] Json loaded successfully - {0}", list));
}

}  // namespace Kestrane
