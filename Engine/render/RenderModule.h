/*
 * Declares the call that adds rendering to a registry.
 */
#pragma once

namespace Kestrane {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace Kestrane
