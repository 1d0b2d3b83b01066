#pragma once

#include "Engine/scene/Container.h"

namespace Kestrane {

class Registry;

void RegisterGear(Registry& registry);
/// Binds the gear services, tuned by Config/Gear/Gear.json. The scene must hold an `UpgradeManager`.
void BindGear(Container& container);

}  // namespace Kestrane
