#pragma once

namespace Kestrane {

class Registry;

/// The home screen and its road to a match.
void RegisterHome(Registry& registry);

}  // namespace Kestrane
