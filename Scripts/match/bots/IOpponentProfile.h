#pragma once

#include "Scripts/match/bots/EnemyBehaviourConfig.h"

namespace Kestrane {

/// What the bots need to know of the opponent generated for this match.
class IOpponentProfile {
public:
    virtual ~IOpponentProfile() = default;

    virtual const EnemyBehaviourConfig& CurrentEnemyBehaviourConfig() = 0;
    virtual int EnemyHealth() const = 0;
    virtual int EnemyDamage() const = 0;
    /// The developer's switch for the ring round a guessed-at player.
    virtual bool ShowSemiWallhackArea() const = 0;
};

}  // namespace Kestrane
