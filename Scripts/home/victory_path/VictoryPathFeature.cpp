/*
 * Connects the event to the engine in two halves. RegisterVictoryPath lists its data assets and
 * scene components with the registry, and BindVictoryPath tells the container how to supply its
 * services. A binding names first the class to build, then the types it is built from; those with
 * As are asked for by interface, so the schedule, store and gems can be swapped without touching
 * the manager.
 */
#include "Scripts/home/victory_path/VictoryPathFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/foundation/settings/BuildSettings.h"
#include "Scripts/home/calendar/LiveOpsCalendar.h"
#include "Scripts/home/victory_path/VictoryPathCheats.h"
#include "Scripts/home/victory_path/VictoryPathEventScreen.h"
#include "Scripts/home/victory_path/VictoryPathHome.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/victory_path/VictoryPathResult.h"
#include "Scripts/home/victory_path/VictoryPathWidgets.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void RegisterVictoryPath(Registry& registry) {
    registry.DataAssets<LiveOpsCalendarConfig, VictoryPathConfig>();
    registry.Components<VictoryPathLayout, VictoryPathStep, VictoryPathHeart, VictoryPathHeartsRow, VictoryPathProgressStep>();
    registry.Components<RandomAnimationStart, VictoryPathEventScreen, VictoryPathHomeButton, VictoryPathFinishedPopup>();
    registry.Components<VictoryPathUIController, VictoryPathHint, VictoryPathProgress>();
}

void BindVictoryPath(Container& container) {
    container.BindAsset(Asset<LiveOpsCalendarConfig>::Load("Config/LiveEvents/LiveOpsCalendarConfig"));
    // The calendar needs the build's version besides its config. That is a plain value and not a
    // bound service, so a factory passes it in. The lambda holds the container by reference, so
    // the container must outlive it.
    container.BindFactory<LiveOpsCalendar>([&container] {
        return std::make_shared<LiveOpsCalendar>(container.Get<LiveOpsCalendarConfig>(), BuildSettings::Current().version);
    });
    container.BindAsset(Asset<VictoryPathConfig>::Load("Config/LiveEvents/VictoryPathConfig"));
    container.BindNew<CalendarRunSchedule, LiveOpsCalendar>().As<IVictoryPathSchedule>();
    container.BindNew<VictoryPathPersistence>().As<IVictoryPathStore>();
    container.BindNew<VictoryPathGems, CurrenciesManager>().As<IVictoryPathGems>();
    container.BindNew<VictoryPathManager, VictoryPathConfig, IVictoryPathSchedule, IVictoryPathStore, IClock, IVictoryPathGems>().Eagerly();
    container.BindNew<VictoryPathRewards, GearChestController, VictoryPathConfig, VictoryPathManager>().As<IVictoryPathRewards>();
    // The controller is a component whose templates and button are set as fields, so it comes from
    // the scene instead of being constructed here.
    container.BindFromScene<VictoryPathUIController>();
    container.BindNew<VictoryPathCheats, VictoryPathManager, LiveOpsCalendar, DeviceClock>().Eagerly();
}

}  // namespace Kestrane
