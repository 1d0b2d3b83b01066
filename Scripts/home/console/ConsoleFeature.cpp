/*
 * Registers the console window, its rows and the developer commands with the registry in one call.
 */
#include "Scripts/home/console/ConsoleFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/home/console/CheatConsole.h"
#include "Scripts/home/console/DeveloperCheats.h"

namespace Kestrane {

void RegisterConsole(Registry& registry) { registry.Components<CheatConsole, CheatRowView, DeveloperCheats>(); }

}  // namespace Kestrane
