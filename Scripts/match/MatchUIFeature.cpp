/*
 * Makes the match's opponent, rating and screen types known to the registry, as components or as
 * data assets, in a single call that holds no state.
 */
#include "Scripts/match/MatchUIFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/hud/BulletsDisplay.h"
#include "Scripts/match/hud/GameplayUI.h"
#include "Scripts/match/hud/Motions.h"
#include "Scripts/match/hud/ProgressBar.h"
#include "Scripts/match/hud/ShotInfo.h"
#include "Scripts/match/hud/UIManager.h"
#include "Scripts/match/opponents/BotsData.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/result/RewardViews.h"
#include "Scripts/match/result/VictoryUI.h"
#include "Scripts/match/search/ProfilePreview.h"
#include "Scripts/match/search/SearchUI.h"

namespace Kestrane {

void RegisterMatchUI(Registry& registry) {
    registry.Components<RatingHelper, BotRatingProvider, EnemyBehaviourProvider>();
    // The opponent types are split over two calls: the providers on the line above are components,
    // while these configs and BotsData are data assets, which the registry takes separately.
    registry.DataAssets<ScriptedTrophyListConfig, BotPowerDistributionConfig, TrophyToPowerConfig, BotsData>();
    registry.Components<UIManager, GameplayUI, ShotInfo, ProgressBar, RifleUI, BulletsDisplay, BulletDisplayItem>();
    registry.Components<Billboard, ConstantRotation, ConstantWaving>();
    registry.Components<WorldMapUI, CountryCentroidProvider, ProfilePreview, VictoryUI, RewardDisplay, SumAnimatorHelper>();
}

}  // namespace Kestrane
