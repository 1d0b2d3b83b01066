#pragma once

#include "Scripts/app/GameOptions.h"

namespace Kestrane {

class Registry;

/// Registers the components, tuning assets and start-up hooks of every feature of the game.
void RegisterFeatures(Registry& registry, const GameOptions& options = {});

}  // namespace Kestrane
