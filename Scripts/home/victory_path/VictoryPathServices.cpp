/*
 * Connects the Victory Path's rules to local storage, the live calendar, the gear chests and the
 * player's currencies. Each class implements one interface from the header and keeps no state of
 * its own beyond references to the services it calls.
 */
#include "Scripts/home/victory_path/VictoryPathServices.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/calendar/LiveOpsCalendar.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {
namespace {

std::optional<VictoryPathWindow> WindowOf(const CalendarEvent* event) {
    if (!event) return std::nullopt;
    return VictoryPathWindow{event->Start(), event->End()};
}

}  // namespace

std::optional<VictoryPathState> VictoryPathPersistence::Load() { return LocalStorage::GetJson<VictoryPathState>(Key); }

void VictoryPathPersistence::Save(const VictoryPathState& state) { LocalStorage::SetJson(Key, state); }

std::optional<VictoryPathWindow> CalendarRunSchedule::TryGetCurrent(DateTime now) const {
    return WindowOf(_calendar.TryGetCurrent(EventTitle, now));
}

std::optional<VictoryPathWindow> CalendarRunSchedule::TryGetNext(DateTime now) const {
    return WindowOf(_calendar.TryGetNext(EventTitle, now));
}

void VictoryPathRewards::OpenCheckpointChest(int checkpointIndex, std::function<void()> onDone) {
    const Prefab<VictoryPathLayout> layout = _config.GetLayout(_manager.Track().Name());
    const Asset<ChestConfig> chest = layout ? layout->GetCheckpointChest(checkpointIndex) : Asset<ChestConfig>{};
    // A missing layout and a missing chest both end here. onDone is still called, so a caller
    // waiting on it can carry on.
    if (!chest) {
        Log::Error(Format("[VictoryPath] Track '{0}' has no chest for checkpoint {1}", _manager.Track().Name(), checkpointIndex));
        // Calling an empty std::function throws, hence the test.
        if (onDone) onDone();
        return;
    }
    _chests.OpenChest(chest, 1, false, std::move(onDone), AcquisitionSource);
}

bool VictoryPathGems::TrySpend(int amount) {
    Currency& gems = _currencies.GetCurrency(CurrencyType::Gem);
    // Checked before anything changes, so a refusal neither takes gems nor sends analytics. An
    // exact balance is enough: 50 gems pay for 50.
    if (gems.Value() < amount) return false;
    gems.Add(-amount, SpendSource);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-amount, "spend", SpendSource, "Gem", "victory_path_screen");
    return true;
}

}  // namespace Kestrane
