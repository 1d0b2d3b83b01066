#pragma once

namespace Kestrane {

class Registry;

/// Skins, how characters are dressed in them and in gear, and the skin shop.
void RegisterSkins(Registry& registry);

}  // namespace Kestrane
