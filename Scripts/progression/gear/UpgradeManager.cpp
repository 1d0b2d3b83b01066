#include "Scripts/progression/gear/UpgradeManager.h"

#include "Engine/core/Math.h"

namespace Kestrane {
namespace {

constexpr float AverageDamageMultiplier = 1.139f;

int Sum(const OrderedMap<GearSlot, int>& bySlot) {
    int total = 0;
    for (const auto& [slot, value] : bySlot) total += value;
    return total;
}

}  // namespace

int UpgradeManager::GetStatValue(UpgradeType type) const {
    if (type == UpgradeType::Health) return _defaultHealth + Sum(_healthBySlot);
    return type == UpgradeType::Damage ? Sum(_damageBySlot) : 0;
}

int UpgradeManager::PlayerPower() const {
    return RoundToInt(AverageDamageMultiplier * float(GetStatValue(UpgradeType::Damage)) * float(GetStatValue(UpgradeType::Health)));
}

FighterStrength UpgradeManager::PlayerStrength() const {
    return {GetStatValue(UpgradeType::Damage), GetStatValue(UpgradeType::Health), PlayerPower()};
}

void UpgradeManager::SetGearStat(UpgradeType type, GearSlot slot, int value) {
    if (type == UpgradeType::Income) return;
    (type == UpgradeType::Health ? _healthBySlot : _damageBySlot)[slot] = value;
    OnStatUpdate(type, GetStatValue(type));
}

}  // namespace Kestrane
