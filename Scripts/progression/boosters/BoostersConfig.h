// The tuning of boosters, for the player and for the bot.
#pragma once

#include "Scripts/foundation/remote/RemoteValues.h"
#include "Scripts/foundation/types/LoadoutTypes.h"

namespace Kestrane {

class Sprite;

struct BoosterSettings {
    BoosterType type = BoosterType::None;
    float cashCost = 0.5f;     ///< A money factor, which the arena scales.
    int activeDuration = 300;  ///< Seconds of real time.
    float value = 1;           ///< Rounds a turn for `ExtraBullet`, else a multiplier.

    /// Rounds, or the percentage gained.
    float DisplayValue() const { return type == BoosterType::ExtraBullet ? value : (value - 1) * 100; }
    void Describe(Fields& fields) { fields("type", type)("cashCost", cashCost)("activeDuration", activeDuration)("value", value); }
};

/// How a booster is presented.
struct BoosterDefinition {
    BoosterType type = BoosterType::None;
    Asset<Sprite> icon;
    std::string displayName;
    std::string rvPlacement;
    std::string boostTextFormat;  ///< "{0}" is the display value.
    Asset<Sprite> effectIcon;

    void Describe(Fields& fields);
};

/// One booster on offer, ready to be shown.
struct BoosterInfo {
    std::optional<BoosterDefinition> Definition;
    float EffectValue = 0;
    int Duration = 0;  ///< Seconds.

    std::string EffectText() const;
    /// "59 sec", "1.5 min".
    std::string DurationText() const;
};

struct BoosterRules {
    bool isEnabled = true;
    bool isCashEnabled = true;
    bool isRvEnabled = true;
    int unlockLevel = 29;       ///< Battles played.
    int chestsPerCycle = 3;     ///< Negative for no limit.
    int chestCooldown = 43200;  ///< Seconds from a cycle's last opening; negative refills at once.
    bool forcedTutorialEnabled = true;
    std::vector<BoosterSettings> boosters{{BoosterType::ExtraBullet}, {BoosterType::DamageBoost}, {BoosterType::SpeedBoost}};
    std::vector<BoosterDefinition> definitions;

    void Describe(Fields& fields);
};

class BoostersConfig : public RemoteValues<BoosterRules> {
public:
    /// Without a row, logs an error and gives the defaults.
    BoosterSettings GetSettings(BoosterType type) const;
};

/// Chances, 0..1. The last three share out the matches in which the bot has a booster at all.
struct BotBoosterArenaEntry {
    float boosterChanceGlobal = 0;
    float extraBulletChance = 0;
    float speedChance = 0;
    float damageChance = 0;  ///< Only carried: damage takes what the other two leave.

    void Describe(Fields& fields);
};

struct BotBoosterTable {
    std::vector<BotBoosterArenaEntry> entries;  ///< By arena; the last also serves all later ones.

    void Describe(Fields& fields) { fields("entries", entries); }
};

class BotBoostersConfig : public RemoteValues<BotBoosterTable> {
public:
    BoosterType Pick(int league) const;
};

}  // namespace Kestrane
