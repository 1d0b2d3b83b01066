#include "Scripts/match/DuelFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/hud/CombatText.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelSpecialItems.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/weapons/AudioOnHit.h"
#include "Scripts/match/weapons/Bullet.h"
#include "Scripts/match/weapons/LaserSight.h"
#include "Scripts/match/weapons/Rifle.h"

namespace Kestrane {

void RegisterDuel(Registry& registry) {
    registry.DataAssets<ShotClockConfig, FirstShooterRandomizationConfig, WinStreakConfig, ArenaConfig, ArenaUnlockTrophiesConfig>();
    registry.Components<LevelsManager, LevelController, LevelSide, LevelSpecialItems, MovingCoverHidingSpot>();
    registry.Components<Body, BodyPartHandler>();
    registry.Components<Rifle, Bullet, LaserSight, AudioOnHit>();
    registry.Components<CombatText, CombatTextManager>();
}

}  // namespace Kestrane
