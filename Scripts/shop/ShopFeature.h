#pragma once

namespace Kestrane {

class Registry;

/// Timed videos and top-ups.
void RegisterShop(Registry& registry);

}  // namespace Kestrane
