#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

class MoneyRewardProvider;

KESTRANE_ENUM(TimedRvType, Money, Gem, Chest, TimedFreeChest);

class TimedRvConfig : public RemoteCsvEntry {
public:
    bool isEnabled = true;
    bool showHomeScreenButton = true;
    float cooldownSeconds = 300;
    std::string saveKey;  ///< Of the cooldown; each kind needs its own.
    TimedRvType type = TimedRvType::Money;

protected:
    void DescribeValues(Fields& fields) override;
};

/// A chest for a video; the button that offers it names the chest.
class TimedRvConfigChest : public TimedRvConfig {};

class TimedRvConfigCurrency : public TimedRvConfig {
public:
    int rewardMultiplier = 1;  ///< Wins' worth of money.

private:
    void DescribeValues(Fields& fields) override;
};

/// The cooldowns of the rewards that a video buys: one for each kind, wherever it is taken, running on while the game is closed.
/// A kind without a configuration is never available.
class TimedRvController : public Component {
public:
    void Describe(Fields& fields) override { fields("timedRvConfigs", _timedRvConfigs); }
    void Inject(Container& services) override;

    const TimedRvConfig* GetTimedRvConfig(TimedRvType type) const;
    /// The timed video that pays this kind of reward (money, gems, a supply or a timed free chest); an error and none for others.
    const TimedRvConfig* GetConfigForCurrency(CurrencyType currency) const;
    float GetTimer(TimedRvType type) const;  ///< Seconds left.
    bool IsRewardAvailable(TimedRvType type) const { return GetTimedRvConfig(type) && GetTimer(type) <= 0; }
    /// Starts the full cooldown, and gives its length in seconds; 0 for a kind without a configuration.
    float ResetTimer(TimedRvType type);
    void FillTimer(TimedRvType type);  ///< Ends the cooldown now.
    void RewardGiven(TimedRvType type) { ResetTimer(type); }
    /// In the player's highest arena; 0 for a configuration that pays no currency.
    int GetRewardAmount(const TimedRvConfig& config) const;

private:
    std::vector<Asset<TimedRvConfig>> _timedRvConfigs;
    Ref<MoneyRewardProvider> _moneyRewardProvider;
};

}  // namespace Kestrane
