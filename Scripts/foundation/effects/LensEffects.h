// Pulses of the screen's lens effects. Each replaces its own previous pulse.
#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

struct LensPulseConfig : DataAsset {
    float Intencity = 1;
    float Duration = 1;  ///< Scaled seconds.
    Curve AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};

    void Describe(Fields& fields) override { fields("Intencity", Intencity)("Duration", Duration)("AnimationCurve", AnimationCurve); }
};

struct ChromaticAberrationConfig : LensPulseConfig {};

struct VignetteConfig : LensPulseConfig {
    Color color = Color::Black;
    float SetColorDuration = 0.25f;  ///< Scaled seconds.
    int Priority = 0;

    void Describe(Fields& fields) override {
        LensPulseConfig::Describe(fields);
        fields("Color", color)("SetColorDuration", SetColorDuration)("Priority", Priority);
    }
};

class ChromaticAberrationController : public Component {
public:
    void PlayChromaticAberration(const ChromaticAberrationConfig& config);

private:
    Tween _chromaticAberrationTween;
};

class VignetteController : public Component {
public:
    /// Ignored while a vignette of higher priority plays.
    void PlayVignette(const VignetteConfig& config);

private:
    Tween _vignetteSequence;
    int _currentPriority = 0;
};

}  // namespace Kestrane
