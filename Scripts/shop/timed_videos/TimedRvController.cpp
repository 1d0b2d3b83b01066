#include "Scripts/shop/timed_videos/TimedRvController.h"

#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void TimedRvConfig::DescribeValues(Fields& fields) {
    fields("isEnabled", isEnabled, CsvColumn("isEnabled"));
    fields("showHomeScreenButton", showHomeScreenButton, CsvColumn("showHomeScreenButton"));
    fields("cooldownSeconds", cooldownSeconds, CsvColumn("cooldownSeconds"));
    fields("saveKey", saveKey)("rvType", type);  // In a file, "type" names the class.
}

void TimedRvConfigCurrency::DescribeValues(Fields& fields) {
    TimedRvConfig::DescribeValues(fields);
    fields("rewardMultiplier", rewardMultiplier, CsvColumn("rewardMultiplier"));
}

void TimedRvController::Inject(Container& services) { services(_moneyRewardProvider); }

const TimedRvConfig* TimedRvController::GetTimedRvConfig(TimedRvType type) const {
    for (const Asset<TimedRvConfig>& config : _timedRvConfigs) {
        if (config->type == type) return &*config;
    }
    return nullptr;
}

float TimedRvController::GetTimer(TimedRvType type) const {
    const TimedRvConfig* config = GetTimedRvConfig(type);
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
    return currency ? SaturateToInt(double(_moneyRewardProvider->GetMoneyReward().RewardMoneyWin) * currency->rewardMultiplier) : 0;
}

}  // namespace Kestrane
