/*
 * Binds the tuning values of a bot preset to the names they are stored under. The names are the
 * keys of the presets, so changing one here means changing it in each preset too.
 */
#include "Scripts/match/bots/EnemyBehaviourConfig.h"

namespace Kestrane {

// A new tuning value must be added here as well as in the class, or it stays at its default
// whatever the preset says.
void EnemyBehaviourConfig::Describe(Fields& fields) {
    fields("MoveSpeedMultiplier", MoveSpeedMultiplier)("NearCoverDistanceTurnStart", NearCoverDistanceTurnStart);
    fields("NearCoverDistanceRange", NearCoverDistanceRange)("ShootCooldown", ShootCooldown);
    fields("AimSpeedOnTargetSeen", AimSpeedOnTargetSeen)("AimSpeedOnTargetNotSeen", AimSpeedOnTargetNotSeen);
    fields("AimMovementConsideration", AimMovementConsideration)("VisiblePixelThreshold", VisiblePixelThreshold);
    fields("RememberLastSeenPosition", RememberLastSeenPosition)("ShotPlayerDelayOnAimed", ShotPlayerDelayOnAimed);
    fields("DelayAfterShootPlayer", DelayAfterShootPlayer)("ShotCoverDelayOnAimed", ShotCoverDelayOnAimed);
    fields("DelayAfterShootCover", DelayAfterShootCover)("ChanceToWallhack", ChanceToWallhack);
    fields("ChanceToSemiWallhack", ChanceToSemiWallhack)("SemiWallhackMemoryDuration", SemiWallhackMemoryDuration);
    fields("SemiWallhackErrorRadius", SemiWallhackErrorRadius)("ChanceToExplosiveBarrel", ChanceToExplosiveBarrel);
    fields("PanicMoveSpeedMultiplier", PanicMoveSpeedMultiplier);
}

}  // namespace Kestrane
