/*
 * Declares the call that registers the physics components and phase callbacks.
 */
#pragma once

namespace Kestrane {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace Kestrane
