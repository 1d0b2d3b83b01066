/*
 * Registers the profile's component types; the nickname and avatar controllers are left out, being
 * plain members of `PlayerProfileManager`.
 */
#include "Scripts/progression/profile/ProfileFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/progression/profile/PlayerProfileManager.h"
#include "Scripts/progression/profile/ProfileUI.h"

namespace Kestrane {

void RegisterProfile(Registry& registry) { registry.Components<PlayerProfileManager, ProfileFlagController, ProfileUI, ProfileButton>(); }

}  // namespace Kestrane
