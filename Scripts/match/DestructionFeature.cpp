/*
 * Registers the component types for breakable cover, area effects and special ammunition in one
 * call, and keeps no state of its own.
 */
#include "Scripts/match/DestructionFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/area_effects/AoeVfxManager.h"
#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/armor/BreakOnHit.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"
#include "Scripts/match/fracture/BakedChunks.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/rails/MovingRail.h"
#include "Scripts/match/special_ammo/IceBullet.h"
#include "Scripts/match/special_ammo/TntBullet.h"

namespace Kestrane {

void RegisterDestruction(Registry& registry) {
    registry.Components<ChunkGraphManager, ChunkNode, BakedChunks, MovingRail>();
    // ChunkShield is not listed here: Armor adds it in code to the chunks it holds, and it
    // describes no fields.
    registry.Components<Armor, GroundAnchor, BreakOnHit, ExplosiveBarrel, ExplosionBlocker>();
    registry.Components<TntBullet, IceBullet, IceCloudZone>();
    registry.Components<AoeCharacterVfx, AoeVfxInstance, AoeVfxManager, AoeVfxTestSpawner>();
}

}  // namespace Kestrane
