/*
 * Makes the level's collectibles config and the four components of the pickups known to the
 * registry, in one call that needs nothing else set up here.
 */
#include "Scripts/match/collectibles/CollectiblesFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/collectibles/CollectibleSpawner.h"
#include "Scripts/match/collectibles/CollectibleVisuals.h"
#include "Scripts/match/collectibles/LevelVision.h"

namespace Kestrane {

void RegisterCollectibles(Registry& registry) {
    registry.DataAssets<LevelCollectiblesConfig>();
    registry.Components<CollectibleSpawner, LevelCollectibleItem, CollectibleVisuals, LevelVision>();
}

}  // namespace Kestrane
