#pragma once

#include "Scripts/shop/timed_videos/TimedRvController.h"

namespace Kestrane {

class Button;
class RatingHelper;
class Text;

/// A home-screen button that offers a reward for a video, and then counts down to the next one.
class TimedRvButton : public Component {
public:
    static constexpr int MinRatingToShow = 100;  ///< It takes more trophies than this.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

protected:
    virtual std::string GetRvPlacement() const = 0;
    virtual void GiveReward() = 0;
    virtual void UpdateReward() {}

    Asset<TimedRvConfig> _timedRvConfig;
    Ref<Text> _amountText;
    Ref<TimedRvController> _timedRvController;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnClickCollect();
    void UpdateState();

    Ref<Text> _timeText;
    Ref<SceneObject> _contentParent, _timerParent, _amountParent, _loadingIcon, _videoIcon;
    Ref<Button> _openButton;
    Ref<RatingHelper> _ratingHelper;
    bool _isTicking = false;
};

class MoneyRvButton : public TimedRvButton {
    std::string GetRvPlacement() const override { return "main_menu_timed_money"; }
    void GiveReward() override;
    void UpdateReward() override;

    int _rewardAmount = 0;
};

}  // namespace Kestrane
