#pragma once

namespace Kestrane {

class Registry;

/// Boosters and special ammunition.
void RegisterLoadout(Registry& registry);

}  // namespace Kestrane
