#pragma once

namespace Kestrane {

class Registry;

/// Trophies, opponents, and the screens from the search to the result.
void RegisterMatchUI(Registry& registry);

}  // namespace Kestrane
