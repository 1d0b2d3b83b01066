/*
 * Declares the call that registers the interface with the engine.
 */
#pragma once

namespace Kestrane {

class Registry;

void RegisterUI(Registry& registry);

}  // namespace Kestrane
