#pragma once

#include "Scripts/shop/timed_videos/TimedRvController.h"

namespace Kestrane {

class Button;
class ChestConfig;
class GearChestController;
class IAPHelper;
class RatingHelper;
class Text;

/// A home-screen button that offers a reward for a video, or for nothing when it is free, and then counts down to the next one. It is
/// shown only past `MinRatingToShow` trophies, and reads the shared cooldown each second, so a reward taken in the shop counts here.
class TimedRvButton : public Component {
public:
    static constexpr int MinRatingToShow = 100;  ///< It takes more trophies than this.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< "OnClickCollect", and "ResetCooldown" and "FillCooldown" for testing by hand.
    void Inject(Container& services) override;

    bool IsFreeCollect() const { return _isFree; }

protected:
    virtual std::string GetRvPlacement() const = 0;
    virtual void GiveReward() = 0;
    /// Reads the amount again; called whenever the button is drawn, for an amount that follows the arena.
    virtual void UpdateReward() {}
    void OnFirstFrame() override;
    /// Where the reward's icons start.
    Vec2 ScreenPosition() const;
    /// Pays a money or gem reward from the home screen, flying from the button, under this button's placement.
    void PayCurrency(CurrencyType currency, int amount, std::string reason) const;

    Asset<TimedRvConfig> _timedRvConfig;
    Ref<Text> _amountText;
    Ref<TimedRvController> _timedRvController;
    Ref<IAPHelper> _iap;
    bool _ready = false;  ///< The services have been created.

private:
    void OnEnable() override;
    void OnClickCollect();
    void UpdateState();
    void ResetCooldown();
    void FillCooldown();

    Ref<Text> _timeText;
    Ref<SceneObject> _contentParent, _timerParent, _amountParent, _openButtonParent, _loadingIcon, _videoIcon;
    Ref<Button> _openButton;
    bool _isFree = false;  ///< Needs no video.
    Ref<RatingHelper> _ratingHelper;
    bool _canOpen = false;
    bool _isInProgress = false;  ///< Cooling down, or waiting for its video.
};

/// A win's worth of money in the player's highest arena, times the configuration's multiplier.
class MoneyRvButton : public TimedRvButton {
    std::string GetRvPlacement() const override { return "main_menu_timed_money"; }
    void GiveReward() override;
    void UpdateReward() override;

    int _rewardAmount = 0;
};

/// The gems of the shop's first free gem entry, read once the offers are ready: reading them evaluates every shop offer.
class GemRvButton : public TimedRvButton {
    std::string GetRvPlacement() const override { return "main_menu_timed_gem"; }
    void GiveReward() override;
    void OnFirstFrame() override;
    void RefreshReward();

    int _rewardAmount = 0;
};

/// A chest, opened on the chest screen.
class ChestRvButton : public TimedRvButton {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    std::string GetRvPlacement() const override { return "main_menu_timed_chest"; }
    void GiveReward() override;

    Asset<ChestConfig> _chestConfig;
    Ref<GearChestController> _gearChestController;
};

}  // namespace Kestrane
