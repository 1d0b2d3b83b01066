/*
 * Makes the weekly missions and the Headshot League known to the engine in two parts. Registration
 * names the data assets and components to the registry. Binding puts loaded configs and services
 * into the container, from which components such as the league's button take their
 * HeadshotLeagueManager.
 */
#include "Scripts/home/events/LiveEventsFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/events/GearEventChests.h"
#include "Scripts/home/headshot_league/HeadshotLeagueHome.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"
#include "Scripts/home/headshot_league/HeadshotLeagueTable.h"
#include "Scripts/home/weekly_missions/WeeklyMissionHome.h"
#include "Scripts/home/weekly_missions/WeeklyMissionPopup.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"

namespace Kestrane {

void RegisterLiveEvents(Registry& registry) {
    registry.DataAssets<WeeklyMissionConfig, MissionsDataLookup, LeagueData, BotData>();
    registry.Components<WeeklyMissionUIController, WeeklyMissionHomeButton, WeeklyMissionPopup, WeeklyMissionUIItem>();
    registry.Components<WeeklyMissionMilestoneUIItem, WeeklyMissionTimerLabel, ProgressBarDiscrete, WeeklyMissionPointsFlyInstaller>();
    registry.Components<HeadshotLeagueUIController, HeadshotLeagueHomeButton, HeadshotLeagueTimerLabel, HeadshotLeaguePopup>();
    registry.Components<HeadshotLeagueFinalPopup, LeagueEntry, PlayerLeagueEntry, ScrollTextHeader>();
}

void BindLiveEvents(Container& container) {
    container.BindAsset(Asset<WeeklyMissionConfig>::Load("Config/LiveEvents/WeeklyMissionConfig"));
    container.BindAsset(Asset<MissionsDataLookup>::Load("Config/LiveEvents/MissionsDataLookup"));
    container.BindAsset(Asset<LeagueData>::Load("Config/LiveEvents/League/LeagueData"));
    container.BindNew<GearEventChests>().As<IEventChests>();
    // The types after the first are the services handed to the constructor, so their order has to
    // follow its parameters.
    container.BindNew<WeeklyMissions, WeeklyMissionConfig, MissionsDataLookup, IEventChests>().As<IWeeklyMissionProgress>().Eagerly();
    container.BindNew<WeeklyMissionGoActionRouter, TabsManager, LevelSelector>();
    // Built eagerly because the manager restores the stored league in its constructor and starts
    // listening for match results in Inject; created on first use, it would miss earlier matches.
    // It keeps a reference to LeagueData, so that asset must outlive it.
    container.BindNew<HeadshotLeagueManager, LeagueData>().As<ILeagueStanding>().Eagerly();
}

}  // namespace Kestrane
