/*
 * Keeps one stored countdown for each kind of timed reward and works out what the money kind pays.
 * Calls look up the configuration by kind first, then read or write the timer in local storage
 * under its `saveKey`. Nothing is cached here, so callers that share a kind see the same cooldown.
 */
#include "Scripts/shop/timed_videos/TimedRvController.h"

#include "Engine/core/Format.h"

#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void TimedRvConfig::DescribeValues(Fields& fields) {
    fields("isEnabled", isEnabled, CsvColumn("isEnabled"));
    fields("showHomeScreenButton", showHomeScreenButton, CsvColumn("showHomeScreenButton"));
    fields("cooldownSeconds", cooldownSeconds, CsvColumn("cooldownSeconds"));
    // These two name no CSV column, unlike the fields above.
    fields("saveKey", saveKey)("rvType", type);  // In a file, "type" names the class.
}

void TimedRvConfigCurrency::DescribeValues(Fields& fields) {
    TimedRvConfig::DescribeValues(fields);
    fields("rewardMultiplier", rewardMultiplier, CsvColumn("rewardMultiplier"));
}

void TimedRvController::Inject(Container& services) { services(_moneyRewardProvider); }

// The first match wins, so a second configuration of the same kind would never be found. The
// pointer belongs to the asset in the list; callers must not delete it.
const TimedRvConfig* TimedRvController::GetTimedRvConfig(TimedRvType type) const {
    for (const Asset<TimedRvConfig>& config : _timedRvConfigs) {
        if (config->type == type) return &*config;
    }
    return nullptr;
}

const TimedRvConfig* TimedRvController::GetConfigForCurrency(CurrencyType currency) const {
    std::optional<TimedRvType> type;
    switch (currency) {
        case CurrencyType::Money: type = TimedRvType::Money; break;
        case CurrencyType::Gem: type = TimedRvType::Gem; break;
        case CurrencyType::SupplyChest: type = TimedRvType::Chest; break;
        case CurrencyType::TimedFreeChest: type = TimedRvType::TimedFreeChest; break;
        default: break;
    }
    const TimedRvConfig* config = type ? GetTimedRvConfig(*type) : nullptr;
    // Reached both for a currency with no timed kind and for a kind whose configuration is absent
    // from the list.
    if (!config) Log::Error(Format("No timed RV config found for reward currency type {0}", EnumName(currency)));
    return config;
}

float TimedRvController::GetTimer(TimedRvType type) const {
    const TimedRvConfig* config = GetTimedRvConfig(type);
    // The 0 for an absent configuration looks like a finished cooldown, which is why
    // IsRewardAvailable checks the configuration as well.
    return config ? LocalStorage::GetTimer(config->saveKey) : 0;
}

float TimedRvController::ResetTimer(TimedRvType type) {
    const TimedRvConfig* config = GetTimedRvConfig(type);
    if (!config) return 0;
    LocalStorage::SetTimer(config->saveKey, config->cooldownSeconds);
    return config->cooldownSeconds;
}

void TimedRvController::FillTimer(TimedRvType type) {
    if (const TimedRvConfig* config = GetTimedRvConfig(type)) LocalStorage::SetTimer(config->saveKey, 0);
}

int TimedRvController::GetRewardAmount(const TimedRvConfig& config) const {
    const auto* currency = dynamic_cast<const TimedRvConfigCurrency*>(&config);
    // Multiplied as double, so a large reward cannot overflow an int before it is clamped:
    // 1,500,000,000 times 2 is past the int limit.
    return currency ? SaturateToInt(double(_moneyRewardProvider->GetMoneyReward().RewardMoneyWin) * currency->rewardMultiplier) : 0;
}

}  // namespace Kestrane
