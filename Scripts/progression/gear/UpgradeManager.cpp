/*
 * Keeps what gear adds to health and damage by slot and derives the totals and the power figure
 * from it on demand. `SetGearStat` is the way in for gear, and it announces each new total through
 * `OnStatUpdate`. Separately, it owns three character upgrades, whose levels are loaded once, by
 * `Inject` or by the first `GetProperty`, whichever comes first. Those levels do not enter the
 * totals.
 */
#include "Scripts/progression/gear/UpgradeManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Math.h"
#include "Engine/scene/Container.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {
namespace {

constexpr float AverageDamageMultiplier = 1.139f;

int Sum(const OrderedMap<GearSlot, int>& bySlot) {
    int total = 0;
    for (const auto& [slot, value] : bySlot) total += value;
    return total;
}

}  // namespace

void UpgradeManager::Describe(Fields& fields) {
    fields("defaultHealth", _defaultHealth)("healthUpgrade", _healthUpgrade)("damageUpgrade", _damageUpgrade);
    fields("incomeUpgrade", _incomeUpgrade)("statIcons", _statIcons);
}

void UpgradeManager::Inject(Container& services) {
    Initialise();
    for (auto& [type, property] : _properties) services.InjectInto(*property);
}

int UpgradeManager::GetStatValue(UpgradeType type) const {
    // Health starts from the default, damage from nothing: with 30 and 20 from two slots, health
    // is 100 + 30 + 20 = 150, while damage without gear is 0.
    if (type == UpgradeType::Health) return _defaultHealth + Sum(_healthBySlot);
    return type == UpgradeType::Damage ? Sum(_damageBySlot) : 0;
}

int UpgradeManager::PlayerPower() const {
    // Damage 40 and health 150 give 1.139 * 40 * 150 = 6834.
    return RoundToInt(AverageDamageMultiplier * float(GetStatValue(UpgradeType::Damage)) * float(GetStatValue(UpgradeType::Health)));
}

FighterStrength UpgradeManager::PlayerStrength() const {
    return {GetStatValue(UpgradeType::Damage), GetStatValue(UpgradeType::Health), PlayerPower()};
}

// The value replaces what the slot gave before, so setting it again does not add up. Income has no
// gear part and raises no event.
void UpgradeManager::SetGearStat(UpgradeType type, GearSlot slot, int value) {
    if (type == UpgradeType::Income) return;
    (type == UpgradeType::Health ? _healthBySlot : _damageBySlot)[slot] = value;
    OnStatUpdate(type, GetStatValue(type));
}

UpgradeProperty& UpgradeManager::GetProperty(UpgradeType type) {
    Initialise();
    // `Find` gives a pointer to the stored pointer, hence the two dereferences; the type must be
    // one that `Initialise` registers.
    return **_properties.Find(type);
}

Asset<Sprite> UpgradeManager::GetStatIcon(UpgradeType type) const {
    if (!_iconByType) {
        // The map exists from here on, so duplicates are logged at the first request and not at
        // later ones.
        _iconByType.emplace();
        for (const StatIcon& entry : _statIcons) {
            if (!_iconByType->TryAdd(entry.type, entry.Icon)) Log::Error(Format("{0} has more than one icon", entry.type));
        }
    }
    if (const Asset<Sprite>* icon = _iconByType->Find(type)) return *icon;
    Log::Error(Format("{0} has no icon", type));
    return {};
}

void UpgradeManager::Initialise() {
    // The flag is set before any level loads, because loading raises `OnLevelUp`: a listener that
    // calls `GetProperty` then finds the full table instead of starting a second load.
    if (std::exchange(_initialised, true)) return;
    // The table points at this object's own fields, so the object must stay where it is in memory.
    for (const UpgradeType type : {UpgradeType::Health, UpgradeType::Damage, UpgradeType::Income}) _properties[type] = &Upgrade(type);
    for (auto& [type, property] : _properties) property->Init();
}

UpgradeProperty& UpgradeManager::Upgrade(UpgradeType type) {
    switch (type) {
        case UpgradeType::Health: return _healthUpgrade;
        case UpgradeType::Damage: return _damageUpgrade;
        case UpgradeType::Income: return _incomeUpgrade;
    }
    throw std::invalid_argument(Format("No upgrade for {0}", type));
}

}  // namespace Kestrane
