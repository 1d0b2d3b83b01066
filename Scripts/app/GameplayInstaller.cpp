/*
 * Fills the game scene's container, one helper for each area: foundation, match, progression, shop
 * and home. A binding names a concrete class and, with `As`, the ports it also answers for, so
 * that features can depend on a port and not on the class behind it. Scene components are taken
 * from the scene, plain classes are built with the dependencies listed after them, and configs
 * come from loaded assets. Most bindings only describe an object, but the money binding asks the
 * container for one during installation, so its place in the order matters.
 */
#include "Scripts/app/GameplayInstaller.h"

#include "Scripts/foundation/ads/InterstitialMenuAction.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/helpers/DeviceClock.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/events/LiveEventsFeature.h"
#include "Scripts/home/intros/SpecialItemIntroManager.h"
#include "Scripts/home/menu/Menu.h"
#include "Scripts/home/tutorials/TutorialsFeature.h"
#include "Scripts/home/victory_path/VictoryPathFeature.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/flow/WinStreakCounter.h"
#include "Scripts/match/hud/GameplayUI.h"
#include "Scripts/match/hud/UIManager.h"
#include "Scripts/match/input/InputManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/opponents/BotProfileHelper.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/tutorial/TutorialManager.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/GearFeature.h"
#include "Scripts/progression/profile/PlayerProfileManager.h"
#include "Scripts/progression/profile/ProfileUI.h"
#include "Scripts/progression/skins/OpponentWardrobe.h"
#include "Scripts/progression/skins/SkinManager.h"
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"
#include "Scripts/progression/skins/shop/ShopPreviewModel.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/purchases/PendingOfferRewardMenuAction.h"
#include "Scripts/shop/timed_videos/TimedRvController.h"
#include "Scripts/shop/top_up/TopUpManager.h"
#include "Scripts/shop/totem/TotemOfferController.h"

namespace Kestrane {
namespace {

// Holds what the other areas lean on, above all the menu queue. Actions from other helpers name
// `MenuActionQueue` as a dependency, as the pending offer action in `BindShop` does.
void BindFoundation(Container& container) {
    container.BindAsset(Asset<MenuActionConfig>::Load("Config/MenuActionConfig"));
    // The types after the first are what the constructor is given, so the queue is built from the
    // config bound on the line above.
    container.BindNew<MenuActionQueue, MenuActionConfig>().Eagerly();
    container.BindFromScene<ChromaticAberrationController>();
    container.BindFromScene<VignetteController>();
    container.BindFromScene<TabsManager>().As<IHomeTab>();
    container.BindFromScene<FlyingIconLayer>();
    container.BindNew<DeviceClock>().As<IClock>();
    // Eager because the constructor is what puts the action in the queue. Built only on demand, it
    // would have no turn until something asked for it.
    container.BindNew<InterstitialMenuAction, MenuActionQueue>().Eagerly();
}

// Binds the battle itself, its opponents and its screens. The ports are how the other areas see a
// battle without knowing its managers.
void BindMatch(Container& container) {
    // An instance that exists already is bound here, so whoever asks for `IBattleRecord` shares
    // the object that `MatchInfo::Current` returns.
    container.Bind(MatchInfo::Current()).As<IBattleRecord>();
    container.BindFromScene<GameManager>();
    container.BindFromScene<TutorialManager>().As<ITutorialLevel>();
    container.BindFromScene<LevelsManager>().As<ILoadedLevel>();
    container.BindFromScene<InputManager>();
    container.BindNew<WinStreakCounter, GameManager>().As<IWinStreak>().Eagerly();
    container.BindAsset(Asset<BotsData>::Load("Config/Opponents/BotsData"));
    container.BindNew<BotProfileHelper, BotsData>();
    // One component answers for two ports, so the opponent's profile and the bot's strength come
    // from the same object and cannot describe two different opponents.
    container.BindFromScene<EnemyBehaviourProvider>().As<IOpponentProfile, IBotStrength>();
    container.BindFromScene<BotRatingProvider>();
    container.BindFromScene<RatingHelper>().As<ITrophyProgress>();
    container.BindFromScene<UIManager>().As<IOpponentName>();
    container.BindFromScene<GameplayUI>().As<IExplosionBanner>();
}

// Binds what the player owns and has earned. Gear adds its own bindings through `BindGear`.
void BindProgression(Container& container) {
    container.BindFromScene<CurrenciesManager>().As<IBalances, IWallet>();
    // `Get` runs now, during installation, so the `CurrenciesManager` binding must stay above this
    // line. The port is bound to the one currency object for money, not to the manager.
    container.Bind<IMoney>(container.Get<CurrenciesManager>().GetCurrency(CurrencyType::Money));
    container.BindFromScene<MoneyRewardProvider>().As<IMatchPrizes>();
    container.BindFromScene<PlayerProfileManager>().As<IPlayerProfile>();
    BindGear(container);
    container.BindNew<OpponentWardrobe>().As<IOpponentSkins>();
    container.BindFromScene<SkinManager>().As<IPlayerSkin>();
    container.BindFromScene<ShopPreviewModel>();
    container.BindFromScene<ShopPreviewCamera>();
    container.BindFromScene<BoosterController>().As<IBoosters>();
    container.BindFromScene<SpecialAmmoController>().As<ISpecialAmmo>();
    container.BindFromScene<ProfileUI>();
}

// Binds the purchases. The totem's factory holds the container by reference and asks it for
// `IAPHelper` only when it runs, so the container must outlive that binding.
void BindShop(Container& container) {
    container.BindFromScene<TimedRvController>();
    container.BindFromScene<TopUpManager>().As<ITopUp>();
    container.BindFromScene<IAPHelper>();
    // The totem's steps are the offers that the shop's buy action knows by id, so both read the one set of ids.
    container
        .BindFactory<TotemOfferController>(
            [&container] { return std::make_shared<TotemOfferController>(container.Get<IAPHelper>().OfferIdsConfig()); })
        .As<IStepOfferPurchases>();
    container.BindNew<PendingOfferRewardMenuAction, MenuActionQueue, IAPHelper>().Eagerly();
}

// Binds the home screen, then lets the victory path, live events and tutorials add their own
// bindings.
void BindHome(Container& container) {
    container.BindFromScene<SpecialItemIntroManager>();
    container.BindFromScene<Menu>().As<IHomeScreen, IMatchUnderWay>();
    container.BindFromScene<LevelSelector>().As<ISelectedArena, IArenaCarousel>();
    BindVictoryPath(container);
    BindLiveEvents(container);
    BindTutorials(container);
}

}  // namespace

// The helpers run from the general to the specific. A new binding that calls `Get` while
// installing must come after the binding it asks for.
void GameplayInstaller::InstallBindings(Container& container) {
    BindFoundation(container);
    BindMatch(container);
    BindProgression(container);
    BindShop(container);
    BindHome(container);
}

}  // namespace Kestrane
