#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/progression/ports/ITopUp.h"

namespace Kestrane {

class MoneyRewardProvider;
class RatingHelper;

class TopUpConfig : public RemoteCsvEntry {
public:
    bool isEnabled = true;
    bool isRvEnabled = true;
    int cooldownSeconds = 120;
    float rewardMultiplier = 1;  ///< Wins' worth of money for a video.

private:
    void DescribeValues(Fields& fields) override;
};

/// Decides whether a player who is short of money is offered a video for some, and pays for it.
class TopUpManager : public Component, public ITopUp {
public:
    static constexpr int MinRating = 100;
    static constexpr std::string_view SaveKey = "TopUpRv_LastWatchTime";

    Event<int> OnMoneyTriggered;  ///< The amount that is missing.

    void Describe(Fields& fields) override { fields("topUpConfig", _topUpConfig); }
    void Inject(Container& services) override;

    bool CanShowTopUp() const;
    bool ShowTopUpOfferMoney(const std::string& placement, int cashGap) override;
    /// A gem top-up needs two gem packs, and the game sells none.
    bool ShowTopUpOfferGem(const std::string&, int) override { return false; }

    int GetRewardAmount() const { return _rewardAmount; }  ///< For the video of the last top-up offered.
    void ShowRewardedAd(Vec2 particlePosition);

private:
    void StartCooldown();

    Asset<TopUpConfig> _topUpConfig;
    Ref<MoneyRewardProvider> _moneyRewardProvider;
    Ref<RatingHelper> _ratingHelper;
    int _rewardAmount = 0;
    std::string _placement;
};

}  // namespace Kestrane
