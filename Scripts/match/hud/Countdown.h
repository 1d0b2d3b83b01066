#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/match/flow/TurnCountdown.h"

namespace Kestrane {

class AudioClipExtended;
class Image;
class Text;

/// Shows a countdown of the match as a number in a ring.
class Countdown : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCountdown(int value, float fraction, CountdownState state);

private:
    virtual bool EmphasizeRoundTick(int) const { return true; }
    void ShowSecond(int value, CountdownState state);

    Ref<Image> _clockImage;
    bool _clockInverted = false;  ///< The ring empties during each second instead of filling.
    Ref<Text> _counter;
    float _counterFontSizeSmall = 80, _counterFontSizeLarge = 120;  ///< For several digits, and for one.
    Ref<SceneObject> _punchTransform;                               ///< The view itself when empty.
    Asset<AudioClipExtended> _startSound, _roundTickSound;
    Event<> _onStarted, _onEnded;

    Tween _punch;
};

/// The shot clock, which draws attention only as time runs out.
class AdjustableCountdown : public Countdown {
    bool EmphasizeRoundTick(int value) const override { return (value >= 1 && value <= 5) || value == 10; }
};

}  // namespace Kestrane
