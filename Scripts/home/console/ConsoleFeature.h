#pragma once

namespace Kestrane {

class Registry;

/// The developer console.
void RegisterConsole(Registry& registry);

}  // namespace Kestrane
