#pragma once

namespace Kestrane {

class Registry;

/// The player's balances.
void RegisterPlayer(Registry& registry);

}  // namespace Kestrane
