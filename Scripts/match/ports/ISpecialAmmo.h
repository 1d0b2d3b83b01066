#pragma once

#include "Engine/scene/Assets.h"
#include "Scripts/foundation/types/LoadoutTypes.h"

namespace Kestrane {

class Sprite;

/// What one type of special ammunition does in a match.
struct SpecialAmmoEffect {
    float damageMultiplier = 1;
    float areaRadius = 0;           ///< Metres, of the blast or the cloud; 0 or less for none.
    float slowFactor = 1;           ///< On the speed of a character inside the cloud.
    float healPercent = 0;          ///< Share, 0..1, of the damage dealt that heals the shooter.
    float healPercentHeadshot = 0;  ///< The same for a hit on the head.
};

/// Implemented by `SpecialAmmoController`.
class ISpecialAmmo {
public:
    /// Picks the bot's type, writes both sides' to `MatchInfo` and uses up one of the player's clips.
    virtual void SetupAmmoForCurrentMatch(int arenaIndex) = 0;

    /// Null for a type without a configuration, which then has no effect.
    virtual const SpecialAmmoEffect* GetConfig(SpecialAmmoType type) const = 0;
    virtual int GetAmmoPerTurn(SpecialAmmoType type) const = 0;
    virtual Asset<Sprite> GetAmmoSprite(SpecialAmmoType type) const = 0;

protected:
    ~ISpecialAmmo() = default;
};

}  // namespace Kestrane
