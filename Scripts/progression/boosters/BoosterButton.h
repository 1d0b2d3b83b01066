#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/progression/boosters/BoostersConfig.h"

namespace Kestrane {

class Image;
class RewardButton;
class Text;

/// One booster on offer, with its price and its video.
class BoosterButton : public Component {
public:
    Event<> OnPurchaseClick, OnRvClick;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// `info` has a definition. Without a cost there is no price button.
    void SetData(const BoosterInfo& info, std::optional<int> cost, bool offersVideo);
    const BoosterInfo& Info() const { return _info; }
    /// Either way the choice is made, so both ways to pay go.
    void SetSelected(bool selected);

private:
    void Purchase() { OnPurchaseClick(); }
    void WatchVideo() { OnRvClick(); }

    Ref<Text> _nameText, _effectText, _durationText, _priceText;
    Ref<Image> _icon, _effectIcon;
    Ref<SceneObject> _priceButton, _selectionFrame;
    Ref<RewardButton> _rvButton;
    BoosterInfo _info;
};

}  // namespace Kestrane
