#pragma once

namespace Kestrane {

class Registry;

/// The turn loop, characters, weapons, touch controls and levels.
void RegisterDuel(Registry& registry);

}  // namespace Kestrane
