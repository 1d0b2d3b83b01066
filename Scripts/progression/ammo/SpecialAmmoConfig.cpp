/*
 * Maps the ammo tuning to named fields and merges downloaded values into the shipped ones. A
 * payload row is matched to a type by its enum name and replaces only the unlock, free clips,
 * rounds per turn and price. Effects, texts and sprites stay as shipped. The bot's chance is
 * looked up by league from a separate table.
 */
#include "Scripts/progression/ammo/SpecialAmmoConfig.h"

#include <algorithm>

#include "Engine/ui/Image.h"

namespace Kestrane {

void SpecialAmmoTypeConfig::Describe(Fields& fields) {
    fields("type", type)("unlockBattle", unlockBattle)("freeClipsOnUnlock", freeClipsOnUnlock)("bulletPerTurn", bulletPerTurn);
    fields("gemPricePerClip", gemPricePerClip)("areaRadius", areaRadius)("areaDuration", areaDuration)("dpsPercent", dpsPercent);
    fields("slowFactor", slowFactor)("healPercent", healPercent)("healPercentHeadshot", healPercentHeadshot);
    fields("damageDivisor", damageDivisor)("damageMultiplier", damageMultiplier)("isComingSoon", isComingSoon);
    fields("icon", icon)("displayName", displayName)("description", description)("ammoSprite", ammoSprite);
}

void RemoteAmmoType::ApplyTo(SpecialAmmoTypeConfig& config) const {
    // The row calls it a level and the config a battle, but the number is carried over as it is.
    config.unlockBattle = unlockLevel;
    config.freeClipsOnUnlock = freeClipsOnUnlock;
    config.bulletPerTurn = bulletPerTurn;
    config.gemPricePerClip = gemPricePerClip;
}

void RemoteAmmoType::Describe(Fields& fields) {
    fields("unlockLevel", unlockLevel)("freeClipsOnUnlock", freeClipsOnUnlock);
    fields("bulletPerTurn", bulletPerTurn)("gemPricePerClip", gemPricePerClip);
}

void SpecialAmmoTypesConfig::ApplyPayload(const RemoteAmmoTypes& payload) {
    for (SpecialAmmoTypeConfig& config : ammoTypes) {
        // A type without a row keeps its present values, and a row whose name matches no type is
        // ignored.
        if (const RemoteAmmoType* row = payload.ammoTypes.Find(EnumName(config.type))) row->ApplyTo(config);
    }
}

void AmmoCrateShopConfig::Describe(Fields& fields) {
    fields("clipCount", clipCount)("crateType", crateType)("displayName", displayName)("icon", icon)("openIcon", openIcon);
    fields("backgroundSprite", backgroundSprite);
}

void SpecialAmmoRules::Describe(Fields& fields) {
    fields("isEnabled", isEnabled)("showForcedTutorial", showForcedTutorial)("ammoCrates", ammoCrates, NotRemote);
    fields("ammoTypesConfig", ammoTypesConfig, NotRemote);
}

const BotSpecialAmmoArenaEntry* BotSpecialAmmoConfig::GetEntry(int league) const {
    // With 3 entries, league 7 gives index 2 and league -1 gives index 0. The empty check has to
    // come first, because std::clamp is undefined when the upper bound, here -1, is below the
    // lower one.
    return entries.empty() ? nullptr : &entries[std::clamp(league, 0, int(entries.size()) - 1)];
}

}  // namespace Kestrane
