/*
 * Finds a booster's tuning, words its effect and duration for display, and draws the bot's booster
 * from a table by arena.
 */
#include "Scripts/progression/boosters/BoostersConfig.h"

#include <algorithm>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/ui/Image.h"

namespace Kestrane {

void BoosterDefinition::Describe(Fields& fields) {
    fields("type", type)("icon", icon)("displayName", displayName)("rvPlacement", rvPlacement);
    fields("boostTextFormat", boostTextFormat)("effectIcon", effectIcon);
}

// A multiplier of 1.25 has the display value 25, so a format of "+{0}%" would read "+25%". Without
// a definition the text is empty.
std::string BoosterInfo::EffectText() const { return Definition ? Format(Definition->boostTextFormat, EffectValue) : ""; }

std::string BoosterInfo::DurationText() const {
    // The cast keeps the fraction that integer division would drop, and `0.#` omits an empty
    // decimal, so 300 seconds read "5 min".
    return Duration < 60 ? Format("{0} sec", Duration) : Format("{0:0.#} min", float(Duration) / 60);
}

void BoosterRules::Describe(Fields& fields) {
    fields("isEnabled", isEnabled)("isCashEnabled", isCashEnabled)("isRvEnabled", isRvEnabled)("unlockLevel", unlockLevel);
    fields("chestsPerCycle", chestsPerCycle)("chestCooldown", chestCooldown)("forcedTutorialEnabled", forcedTutorialEnabled);
    // Downloads can change the rows but not the definitions, so a row may arrive whose type has no
    // definition.
    fields("boosters", boosters)("definitions", definitions, NotRemote);
}

BoosterSettings BoostersConfig::GetSettings(BoosterType type) const {
    const auto row = std::ranges::find(boosters, type, &BoosterSettings::type);
    if (row != boosters.end()) return *row;
    Log::Error(Format("[BoostersConfig] No settings for booster {0}", EnumName(type)));
    // Keeps the requested type with default values, and a value of 1 leaves a multiplier without
    // effect.
    return {type};
}

void BotBoosterArenaEntry::Describe(Fields& fields) {
    fields("boosterChanceGlobal", boosterChanceGlobal)("extraBulletChance", extraBulletChance);
    fields("speedChance", speedChance)("damageChance", damageChance);
}

BoosterType BotBoostersConfig::Pick(int league) const {
    if (entries.empty()) return BoosterType::None;
    // With four entries, league -1 uses the first and league 7 the last. The empty table is
    // handled earlier because there would be no valid index.
    const BotBoosterArenaEntry& entry = entries[std::clamp(league, 0, int(entries.size()) - 1)];
    if (Random::Value() > entry.boosterChanceGlobal) return BoosterType::None;

    // A second draw, separate from the one that decided whether there is a booster. With 0.5 for
    // the extra bullet and 0.3 for speed, 0.2 gives the bullet, 0.6 speed and 0.9 damage.
    const float draw = Random::Value();
    if (draw < entry.extraBulletChance) return BoosterType::ExtraBullet;
    return draw < entry.extraBulletChance + entry.speedChance ? BoosterType::SpeedBoost : BoosterType::DamageBoost;
}

}  // namespace Kestrane
