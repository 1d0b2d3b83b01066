/*
 * Passes the registry the types a duel is built from, configs as data assets and everything else
 * as components, so one call makes the whole group known to it. No state is kept here.
 */
#include "Scripts/match/DuelFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/cameras/BulletCamera.h"
#include "Scripts/match/cameras/StateCameras.h"
#include "Scripts/match/characters/AnimatorAiming.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/characters/BodySounds.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/hud/CombatText.h"
#include "Scripts/match/hud/Countdown.h"
#include "Scripts/match/input/InputManager.h"
#include "Scripts/match/input/OnScreenJoystick.h"
#include "Scripts/match/input/TouchScreen.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelSpecialItems.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/weapons/AudioOnHit.h"
#include "Scripts/match/weapons/Bullet.h"
#include "Scripts/match/weapons/BulletEffects.h"
#include "Scripts/match/weapons/LaserSight.h"
#include "Scripts/match/weapons/PlayerRifle.h"

namespace Kestrane {

void RegisterDuel(Registry& registry) {
    // These configs go through DataAssets, not Components; a type added to the duel has to go into
    // the call that matches its kind.
    registry.DataAssets<ShotClockConfig, FirstShooterRandomizationConfig, WinStreakConfig, ArenaConfig, ArenaUnlockTrophiesConfig>();
    registry.Components<GameManager, GameStateCamera, CameraOnOpenSide, ActionCamera, BulletCamera>();
    // LevelSide matters beyond the levels themselves: a plate of armour looks for one among its
    // parents when it is shot off, and moves itself and its bolts under it.
    registry.Components<LevelsManager, LevelController, LevelSide, LevelSpecialItems, MovingCoverHidingSpot>();
    registry.Components<Body, BodyPartHandler, PlayerController, AnimatorAiming, Breathing, BodySounds>();
    registry.Components<Rifle, PlayerRifle, Bullet, BulletEffects, LaserSight, AudioOnHit>();
    registry.Components<InputManager, TouchScreen, OnScreenJoystick, JoystickUI>();
    registry.Components<CombatText, CombatTextManager, Countdown, AdjustableCountdown>();
}

}  // namespace Kestrane
