/*
 * Installs the publisher SDK, then passes the caller's registry through the registration functions
 * of the foundation, match, progression, shop and home features. It holds no logic beyond that
 * fixed sequence; what a feature registers is up to its own function.
 */
#include "Scripts/app/Features.h"

#include "Engine/core/AppOwned.h"
#include "Engine/scene/Container.h"
#include "Engine/scene/Registry.h"
#include "Scripts/app/GameplayInstaller.h"
#include "Scripts/foundation/FoundationServices.h"
#include "Scripts/foundation/FoundationViews.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"
#include "Scripts/home/HomeFeature.h"
#include "Scripts/home/console/ConsoleFeature.h"
#include "Scripts/home/events/LiveEventsFeature.h"
#include "Scripts/home/intros/IntrosFeature.h"
#include "Scripts/home/tutorials/TutorialsFeature.h"
#include "Scripts/home/victory_path/VictoryPathFeature.h"
#include "Scripts/match/DestructionFeature.h"
#include "Scripts/match/DuelFeature.h"
#include "Scripts/match/MatchUIFeature.h"
#include "Scripts/match/bots/BotsFeature.h"
#include "Scripts/match/collectibles/CollectiblesFeature.h"
#include "Scripts/match/tutorial/FirstMatchFeature.h"
#include "Scripts/progression/PlayerFeature.h"
#include "Scripts/progression/gear/GearFeature.h"
#include "Scripts/progression/loadout/LoadoutFeature.h"
#include "Scripts/progression/profile/ProfileFeature.h"
#include "Scripts/progression/skins/SkinsFeature.h"
#include "Scripts/shop/ShopFeature.h"
#include "Scripts/shop/offers/OfferAPI.h"

namespace Kestrane {

// Only remoteConfigFolder and ads are read from the options, both for the local SDK; the
// registrations below are not given the options.
void RegisterFeatures(Registry& registry, const GameOptions& options) {
    // Foundation
    QVKCore::Install(std::make_unique<LocalPublisherSdk>(options.remoteConfigFolder, options.ads));
    // Registered here by type, while the other parts are added through functions of their own.
    registry.Components<GameplayInstaller>();
    RegisterFoundationServices(registry);
    RegisterFoundationViews(registry);

    // Match
    RegisterDuel(registry);
    RegisterBots(registry);
    RegisterCollectibles(registry);
    RegisterFirstMatch(registry);
    RegisterDestruction(registry);
    RegisterMatchUI(registry);

    // Progression
    RegisterPlayer(registry);
    RegisterGear(registry);
    RegisterSkins(registry);
    RegisterLoadout(registry);
    RegisterProfile(registry);

    // Shop
    RegisterShop(registry);
    // This call is given the app-owned container and not the registry, so passing another registry
    // to RegisterFeatures does not redirect it.
    BindOfferEngine(AppOwned<Container>());

    // Home
    RegisterIntros(registry);
    RegisterHome(registry);
    RegisterVictoryPath(registry);
    RegisterConsole(registry);
    RegisterLiveEvents(registry);
    // A further home feature needs its header included above and its call in this group.
    RegisterTutorials(registry);
}

}  // namespace Kestrane
