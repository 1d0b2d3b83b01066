#pragma once

namespace Kestrane {

class Registry;

/// The player's name, picture and country, and their views.
void RegisterProfile(Registry& registry);

}  // namespace Kestrane
