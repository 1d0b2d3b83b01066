/*
 * Makes the bot's components and its remote switches known to the registry, so that scenes and
 * configs can refer to them; components and data assets go in separately.
 */
#include "Scripts/match/bots/BotsFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/bots/BotConfigs.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/bots/vision/BotHidingVision.h"
#include "Scripts/match/bots/vision/BotVisionCamera.h"

namespace Kestrane {

void RegisterBots(Registry& registry) {
    registry.Components<Enemy, BotHidingVision, BotVisionCamera>();
    registry.DataAssets<BotHidingConfig, PanicModeConfig, WallHackConfig, BotBarrelShootingFixConfig, BotAimForwardConfig>();
}

}  // namespace Kestrane
