#pragma once

namespace Kestrane {

class Registry;

/// Buying and its rewards, timed videos and top-ups.
void RegisterShop(Registry& registry);

}  // namespace Kestrane
