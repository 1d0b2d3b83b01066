#pragma once

namespace Kestrane {

class Registry;

/// Breakable cover, armour, barrels, rails, and what special ammunition leaves behind.
void RegisterDestruction(Registry& registry);

}  // namespace Kestrane
