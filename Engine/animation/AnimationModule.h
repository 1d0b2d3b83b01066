/*
 * Declares the animation module's registration function, with `Registry` only forward-declared.
 */
#pragma once

namespace Kestrane {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace Kestrane
