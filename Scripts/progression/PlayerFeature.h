#pragma once

namespace Kestrane {

class Registry;

/// The player's balances and strength.
void RegisterPlayer(Registry& registry);

}  // namespace Kestrane
