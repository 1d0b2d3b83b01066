/*
 * Pairs the name and icon of a stat, read from a data asset, with the operations that put a gear
 * value into `UpgradeManager` for one slot or reset it. Callers work through the base class, so
 * they need not know which stat an item raises.
 */
#pragma once

#include <string>

#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"
#include "Scripts/foundation/types/GearTypes.h"

namespace Kestrane {

class UpgradeManager;

/// The stat that a gear element gives the player while it is equipped.
class GearStatEffect : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("StatName", _statName)("StatIcon", _statIcon); }

    const std::string& StatName() const { return _statName; }
    const Asset<Sprite>& StatIcon() const { return _statIcon; }

    // Both operations are pure virtual, so a new kind of stat must define the two of them before
    // it can be created.
    virtual void ApplyStat(UpgradeManager& stats, GearSlot slot, int value) = 0;
    virtual void ResetStat(UpgradeManager& stats, GearSlot slot) = 0;

private:
    std::string _statName;
    Asset<Sprite> _statIcon;
};

class GearDamageStatEffect : public GearStatEffect {
public:
    void ApplyStat(UpgradeManager& stats, GearSlot slot, int value) override;
    void ResetStat(UpgradeManager& stats, GearSlot slot) override;
};

class GearHealthStatEffect : public GearStatEffect {
public:
    void ApplyStat(UpgradeManager& stats, GearSlot slot, int value) override;
    void ResetStat(UpgradeManager& stats, GearSlot slot) override;
};

}  // namespace Kestrane
