#include "Scripts/home/events/LiveEventsFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/home/league/HeadshotLeagueManager.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"

namespace Kestrane {

void RegisterLiveEvents(Registry& registry) { registry.DataAssets<WeeklyMissionConfig, MissionsDataLookup, LeagueData, BotData>(); }

void BindLiveEvents(Container& container) {
    container.BindAsset(Asset<WeeklyMissionConfig>::Load("Config/LiveEvents/WeeklyMissionConfig"));
    container.BindAsset(Asset<MissionsDataLookup>::Load("Config/LiveEvents/MissionsDataLookup"));
    container.BindAsset(Asset<LeagueData>::Load("Config/LiveEvents/League/LeagueData"));
}

}  // namespace Kestrane
