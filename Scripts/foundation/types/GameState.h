#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// Where the match stands. Views and cameras carry a mask of the states in which they show.
///
/// `Menu` is between matches. The player's turn is `PrepareAiming` (the lead-in), then `Aiming`; the bot's is `Hiding`, preceded once
/// a match by `PrepareHiding`. `HittedEnemy` and `HittedPlayer` last from a hit until the turn passes.
KESTRANE_FLAGS(GameState, None = 0, Menu = 1, Idle = 2, Hiding = 4, Aiming = 8, PrepareAiming = 16, HittedEnemy = 32, Defeat = 64,
               Victory = 128, PrepareHiding = 256, HittedPlayer = 512);

}  // namespace Kestrane
