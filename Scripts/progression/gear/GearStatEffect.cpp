/*
 * Passes an item's stat to the player as damage or as health, depending on the effect. Values are
 * set under the slot the item is worn in, so applying again after a level-up gives the new value
 * for that same slot.
 */
#include "Scripts/progression/gear/GearStatEffect.h"

#include "Engine/core/Format.h"
#include "Scripts/progression/gear/UpgradeManager.h"

namespace Kestrane {

void GearDamageStatEffect::ApplyStat(UpgradeManager& stats, GearSlot slot, int value) {
    Log::Info(Format("Apply {0} damage", value));
    stats.SetGearStat(UpgradeType::Damage, slot, value);
}

void GearDamageStatEffect::ResetStat(UpgradeManager& stats, GearSlot slot) {
    Log::Info("Reset damage");
    // Taking an item off is the same call with 0, and it names no slot but the item's own.
    stats.SetGearStat(UpgradeType::Damage, slot, 0);
}

void GearHealthStatEffect::ApplyStat(UpgradeManager& stats, GearSlot slot, int value) {
    Log::Info(Format("Apply {0} health", value));
    stats.SetGearStat(UpgradeType::Health, slot, value);
}

void GearHealthStatEffect::ResetStat(UpgradeManager& stats, GearSlot slot) {
    Log::Info("Reset health");
    stats.SetGearStat(UpgradeType::Health, slot, 0);
}

}  // namespace Kestrane
