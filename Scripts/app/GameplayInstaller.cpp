#include "Scripts/app/GameplayInstaller.h"

#include "Scripts/foundation/ads/InterstitialMenuAction.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/helpers/DeviceClock.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/home/intros/SpecialItemIntroManager.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/flow/WinStreakCounter.h"
#include "Scripts/match/input/InputManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/progression/profile/PlayerProfileManager.h"
#include "Scripts/progression/profile/ProfileUI.h"
#include "Scripts/progression/skins/SkinManager.h"
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"
#include "Scripts/progression/skins/shop/ShopPreviewModel.h"

namespace Kestrane {
namespace {

void BindFoundation(Container& container) {
    container.BindAsset(Asset<MenuActionConfig>::Load("Config/MenuActionConfig"));
    container.BindNew<MenuActionQueue, MenuActionConfig>().Eagerly();
    container.BindFromScene<ChromaticAberrationController>();
    container.BindFromScene<VignetteController>();
    container.BindFromScene<TabsManager>().As<IHomeTab>();
    container.BindFromScene<FlyingIconLayer>();
    container.BindNew<DeviceClock>().As<IClock>();
    container.BindNew<InterstitialMenuAction, MenuActionQueue>().Eagerly();
}

void BindMatch(Container& container) {
    container.Bind(MatchInfo::Current()).As<IBattleRecord>();
    container.BindFromScene<GameManager>();
    container.BindFromScene<LevelsManager>().As<ILoadedLevel>();
    container.BindFromScene<InputManager>();
    container.BindNew<WinStreakCounter, GameManager>().As<IWinStreak>().Eagerly();
}

void BindProgression(Container& container) {
    container.BindFromScene<SkinManager>().As<IPlayerSkin>();
    container.BindFromScene<ShopPreviewModel>();
    container.BindFromScene<ShopPreviewCamera>();
    container.BindFromScene<PlayerProfileManager>();
    container.BindFromScene<ProfileUI>();
}

void BindShop([[maybe_unused]] Container& container) {}

void BindHome(Container& container) { container.BindFromScene<SpecialItemIntroManager>(); }

}  // namespace

void GameplayInstaller::InstallBindings(Container& container) {
    BindFoundation(container);
    BindMatch(container);
    BindProgression(container);
    BindShop(container);
    BindHome(container);
}

}  // namespace Kestrane
