#pragma once

namespace Kestrane {

class Registry;

/// Registers the components of every engine module and hooks their systems into the frame.
void RegisterEngine(Registry& registry);

}  // namespace Kestrane
