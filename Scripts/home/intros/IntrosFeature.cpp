/*
 * Registers the intro manager and its pop-up as scene components, both in one call.
 */
#include "Scripts/home/intros/IntrosFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/home/intros/SpecialItemIntroManager.h"

namespace Kestrane {

void RegisterIntros(Registry& registry) { registry.Components<SpecialItemIntroManager, SpecialItemIntroPopup>(); }

}  // namespace Kestrane
