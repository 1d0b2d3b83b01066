#pragma once

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/types/GearTypes.h"

namespace Kestrane {

KESTRANE_ENUM(UpgradeType, Health, Damage, Income);

/// The player's combat stats: what each slot's item gives, summed. A match takes them when it starts.
class UpgradeManager : public Component, public IPlayerStrength {
public:
    Event<UpgradeType, int> OnStatUpdate;  ///< With the new total.

    void Describe(Fields& fields) override { fields("defaultHealth", _defaultHealth); }

    int GetStatValue(UpgradeType type) const;
    int PlayerPower() const;
    FighterStrength PlayerStrength() const override;
    void SetGearStat(UpgradeType type, GearSlot slot, int value);

private:
    int _defaultHealth = 100;  ///< Hit points without any gear.
    OrderedMap<GearSlot, int> _healthBySlot, _damageBySlot;
};

}  // namespace Kestrane
