#include "Scripts/match/DestructionFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/area_effects/AoeVfxManager.h"
#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/armor/BreakOnHit.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"
#include "Scripts/match/fracture/BakedChunks.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/rails/MovingRail.h"

namespace Kestrane {

void RegisterDestruction(Registry& registry) {
    registry.Components<ChunkGraphManager, ChunkNode, BakedChunks, MovingRail>();
    registry.Components<Armor, GroundAnchor, ChunkAnchorHelper, BreakOnHit, ExplosiveBarrel, ExplosionBlocker>();
    registry.Components<AoeCharacterVfx, AoeVfxInstance, AoeVfxManager, AoeVfxTestSpawner>();
}

}  // namespace Kestrane
