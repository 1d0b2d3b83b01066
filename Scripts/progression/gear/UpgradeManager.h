#pragma once

#include <optional>

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/types/GearTypes.h"
#include "Scripts/match/ports/ICharacterUpgrades.h"
#include "Scripts/progression/gear/UpgradeProperty.h"

namespace Kestrane {

class Sprite;

/// The player's combat stats: what each slot's item gives, summed. A match takes them when it starts.
///
/// Beside them stand the character upgrades, one for each stat, with stored levels. No screen raises them yet; the player's body
/// follows their levels, and a match still fights with the gear's numbers.
class UpgradeManager : public Component, public IPlayerStrength, public ICharacterUpgrades {
public:
    Event<UpgradeType, int> OnStatUpdate;  ///< With the new total.

    void Describe(Fields& fields) override;
    /// Loads the upgrades' levels, then gives each upgrade its services.
    void Inject(Container& services) override;

    int GetStatValue(UpgradeType type) const;
    int PlayerPower() const;
    FighterStrength PlayerStrength() const override;
    void SetGearStat(UpgradeType type, GearSlot slot, int value);

    /// The upgrade of that stat, its level loaded.
    UpgradeProperty& GetProperty(UpgradeType type);
    /// The picture that stands for the stat wherever it is shown. Without one an error is logged and there is none.
    Asset<Sprite> GetStatIcon(UpgradeType type) const;
    Event<int, LevelData>& OnLevelUp(UpgradeType type) override { return Upgrade(type).OnLevelUp; }

private:
    struct StatIcon {
        UpgradeType type = UpgradeType::Health;
        Asset<Sprite> Icon;

        void Describe(Fields& fields) { fields("UpgradeType", type)("Icon", Icon); }
    };

    /// Once: the table of upgrades, and their levels loaded in its order.
    void Initialise();
    /// The field itself, which the table is made from and the body listens to before anything is loaded.
    UpgradeProperty& Upgrade(UpgradeType type);

    int _defaultHealth = 100;  ///< Hit points without any gear.
    OrderedMap<GearSlot, int> _healthBySlot, _damageBySlot;

    UpgradeProperty _healthUpgrade, _damageUpgrade, _incomeUpgrade;
    OrderedMap<UpgradeType, UpgradeProperty*> _properties;
    bool _initialised = false;

    std::vector<StatIcon> _statIcons;  ///< Each stat at most once.
    mutable std::optional<OrderedMap<UpgradeType, Asset<Sprite>>> _iconByType;
};

}  // namespace Kestrane
