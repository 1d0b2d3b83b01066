#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class CanvasGroup;
class ParticleSystem;
class Text;

/// A big title that pops, leans to alternate sides and fades.
class TitleUIVFX : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("PlayDebug", this, &TitleUIVFX::Play); }

    void Play(const std::string& text);

private:
    void OnCreate() override;
    void OnDisable() override;
    Tween FadeIn();
    Tween FadeOut();
    Tween Twist();

    Ref<ParticleSystem> _particle;
    Ref<CanvasGroup> _group;
    Ref<Text> _titleText;
    Vec3 _scaleVector{1.5f};  ///< What the pop starts from.
    Curve _scaleCurve;
    float _showDuration = 0.5f, _hideDuration = 1, _hideDelay = 3;  ///< Seconds.
    float _twistInDuration = 0.5f, _twistOutDuration = 2.5f;        ///< Seconds.
    float _twistAngle = 15;                                         ///< Degrees.

    Vec3 _restingScale{1};
    Tween _playSequence;
    float _twistDirection = 1;
    bool _isShown = false;
};

}  // namespace Kestrane
