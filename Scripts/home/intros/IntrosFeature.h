#pragma once

namespace Kestrane {

class Registry;

/// The pop-ups that introduce a level's special items.
void RegisterIntros(Registry& registry);

}  // namespace Kestrane
