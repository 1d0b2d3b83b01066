#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

KESTRANE_ENUM(BotHidingState, None, SearchingForCover, MovingToCover, InCover);

/// What the bot last chose to shoot at.
KESTRANE_ENUM(BotShootingState, None, PlayerVisible, PlayerWallhack, PlayerSemiWallhack, ExplosiveBarrel, RandomCoverPoint);

}  // namespace Kestrane
