// The rows and counters of the result screen.
#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class AudioClipExtended;
class Text;
class UIEffect;

/// One reward, which dissolves in and counts up.
class RewardDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Invisible until the returned animation plays.
    Tween ShowAnimated();
    void SetAmount(int from, int amount, bool animated);
    Vec2 ScreenPosition() const;

private:
    Ref<Text> _rewardText;
    Ref<UIEffect> _effect;
    std::string _rewardTextFormat = "+ {0}";
    Asset<AudioClipExtended> _showSound, _counterSound;
    float _textDuration = 1;  ///< Seconds.
    Ease _textEase = Ease::OutCubic;
    Tween _counting;
};

/// The total of one currency.
class SumAnimatorHelper : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide();
    Tween Show(int from, int resultSum);
    Tween AnimateSum(int from, int resultSum, float delay);

private:
    void SetSum(int sum);

    Ref<Text> _sumText;
    std::string _ratingTextFormat = "<sprite=0> {0}";
    Asset<AudioClipExtended> _counterSound;
};

}  // namespace Kestrane
