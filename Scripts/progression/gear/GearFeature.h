#pragma once

namespace Kestrane {

class Container;
class Registry;

/// Gear, its screens, chests and the upgrade suggestion.
void RegisterGear(Registry& registry);
/// Binds the gear services, tuned by Config/Gear/Gear.json. The scene must hold an `UpgradeManager`.
void BindGear(Container& container);

}  // namespace Kestrane
