// The tuning of special ammunition, for the player and for the bot.
#pragma once

#include "Scripts/foundation/remote/RemoteValues.h"
#include "Scripts/match/ports/ISpecialAmmo.h"

namespace Kestrane {

/// One type: when it unlocks, what it costs, what it does and how it is presented.
struct SpecialAmmoTypeConfig : SpecialAmmoEffect {
    SpecialAmmoType type = SpecialAmmoType::Default;
    int unlockBattle = 0;  ///< Battles played. Of two types with the same number, only the first gets a pop-up.
    int freeClipsOnUnlock = 1;
    int bulletPerTurn = 0;
    int gemPricePerClip = 0;
    float areaDuration = 0;     ///< Seconds; acid gas.
    float dpsPercent = 0;       ///< Percent a second; acid gas.
    int damageDivisor = 1;      ///< Split shot.
    bool isComingSoon = false;  ///< Shown, but never unlocked.
    Asset<Sprite> icon;
    std::string displayName;
    std::string description;
    Asset<Sprite> ammoSprite;  ///< One round, for the HUD.

    std::string FullDisplayName() const { return displayName + " Ammo"; }
    /// A special type that can be unlocked.
    bool IsObtainable() const { return type != SpecialAmmoType::Default && !isComingSoon; }
    void Describe(Fields& fields);
};

/// A downloaded row. What it omits takes these defaults, not the shipped values.
struct RemoteAmmoType {
    int unlockLevel = 0;
    int freeClipsOnUnlock = 1;
    int bulletPerTurn = 0;
    int gemPricePerClip = 0;

    void ApplyTo(SpecialAmmoTypeConfig& config) const;
    void Describe(Fields& fields);
};

struct RemoteAmmoTypes {
    OrderedMap<std::string, RemoteAmmoType> ammoTypes;  ///< By the type's exact name.

    void Describe(Fields& fields) { fields("ammoTypes", ammoTypes); }
};

class SpecialAmmoTypesConfig : public RemoteJsonEntry<RemoteAmmoTypes> {
public:
    std::vector<SpecialAmmoTypeConfig> ammoTypes;

private:
    void DescribeValues(Fields& fields) override { fields("ammoTypes", ammoTypes); }
    bool Validate(const RemoteAmmoTypes&, std::vector<std::string>&) override { return true; }
    void ApplyPayload(const RemoteAmmoTypes& payload) override;
};

/// A crate of clips, sold in the shop or given by an offer. Each clip is of a type that the player has unlocked.
class AmmoCrateShopConfig : public DataAsset {
public:
    int clipCount = 1;
    std::string crateType;  ///< What offers call it: "ammo_crate_" and its size.
    std::string displayName;
    Asset<Sprite> icon, openIcon;    ///< Shut, and opened by the chest screen.
    Asset<Sprite> backgroundSprite;  ///< Of its shop tile.

    void Describe(Fields& fields) override;
};

struct SpecialAmmoRules {
    bool isEnabled = true;
    bool showForcedTutorial = false;
    std::vector<Asset<AmmoCrateShopConfig>> ammoCrates;
    Asset<SpecialAmmoTypesConfig> ammoTypesConfig;

    void Describe(Fields& fields);
};

class SpecialAmmoConfig : public RemoteValues<SpecialAmmoRules> {};

struct BotSpecialAmmoArenaEntry {
    float ammoChanceGlobal = 0;  ///< 0..1, that the bot carries a special type.

    void Describe(Fields& fields) { fields("ammoChanceGlobal", ammoChanceGlobal); }
};

struct BotSpecialAmmoTable {
    std::vector<BotSpecialAmmoArenaEntry> entries;  ///< By arena.

    void Describe(Fields& fields) { fields("entries", entries); }
};

class BotSpecialAmmoConfig : public RemoteValues<BotSpecialAmmoTable> {
public:
    /// The nearest arena's; null when there is none.
    const BotSpecialAmmoArenaEntry* GetEntry(int league) const;
};

}  // namespace Kestrane
