#pragma once

#include "Engine/scene/Assets.h"

namespace Kestrane {

/// How well a bot plays: one of the presets in Config/Bots/Presets. Each pair is a (minimum, maximum) to draw from.
class EnemyBehaviourConfig : public DataAsset {
public:
    float MoveSpeedMultiplier = 1.2f;        ///< Of the walking speed; it also scales the near-cover distances.
    float NearCoverDistanceTurnStart = 5;    ///< Metres within which cover is preferred as the player's turn begins.
    Vec2 NearCoverDistanceRange{1, 3};       ///< The same later in the turn.
    float ShootCooldown = 0.2f;              ///< Seconds between looks at the player.
    float AimSpeedOnTargetSeen = 8;          ///< Metres a second at the laser's far end.
    float AimSpeedOnTargetNotSeen = 6;       ///< Metres a second at the laser's far end.
    float AimMovementConsideration = 1;      ///< Share of the full lead on a moving target, 0..1.
    int VisiblePixelThreshold = 1;           ///< Pixels, each about 5 cm wide, of the player that it takes to be noticed.
    bool RememberLastSeenPosition = true;    ///< Shoot at the cover behind which the player vanished.
    Vec2 ShotPlayerDelayOnAimed{0.5f, 1};    ///< Seconds.
    Vec2 DelayAfterShootPlayer{0.5f, 1};     ///< Seconds.
    Vec2 ShotCoverDelayOnAimed{0.5f, 1.5f};  ///< Seconds.
    Vec2 DelayAfterShootCover{1, 2};         ///< Seconds.
    float ChanceToWallhack = 0;              ///< Of aiming straight at a hidden player.
    float ChanceToSemiWallhack = 0;          ///< Of aiming near a hidden player who was seen this turn.
    float SemiWallhackMemoryDuration = 0;    ///< Seconds after losing sight for which that is certain.
    float SemiWallhackErrorRadius = 0.75f;   ///< Metres.
    float ChanceToExplosiveBarrel = 0;
    float PanicMoveSpeedMultiplier = 0.75f;

    void Describe(Fields& fields) override;
};

}  // namespace Kestrane
