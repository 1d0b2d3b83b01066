/*
 * Drives values of the current post effects with tweens along a config's curve. Each controller
 * kills its running tween before it starts the next, since two would write the same value.
 */
#include "Scripts/foundation/effects/LensEffects.h"

#include "Engine/render/PostEffects.h"

namespace Kestrane {
namespace {

Tween Pulse(Owner owner, const LensPulseConfig& config, float PostEffects::*effect) {
    const auto set = [effect](float intensity) { PostEffects::Current().*effect = intensity; };
    return Tween::Value(std::move(owner), 0, config.Intencity, config.Duration, set).SetEase(config.AnimationCurve);
}

}  // namespace

void ChromaticAberrationController::PlayChromaticAberration(const ChromaticAberrationConfig& config) {
    _chromaticAberrationTween.Kill();
    _chromaticAberrationTween = Pulse(this, config, &PostEffects::chromaticAberration);
}

void VignetteController::PlayVignette(const VignetteConfig& config) {
    // An equal priority takes over: while 2 plays, 1 is ignored but 2 or 3 replaces it.
    if (config.Priority < _currentPriority) return;
    _currentPriority = config.Priority;
    const auto tint = [](Color color) { PostEffects::Current().vignetteColor = color; };
    _vignetteSequence.Kill();
    // The tint starts from the colour now in use, so a takeover blends. With the default durations
    // it ends after 0.25 seconds and the pulse after 1, which is when the priority is released.
    _vignetteSequence = Tween::Sequence(this)
                            .Append(Tween::Value(this, PostEffects::Current().vignetteColor, config.color, config.SetColorDuration, tint)
                                        .SetEase(Ease::InOutCubic))
                            .Join(Pulse(this, config, &PostEffects::vignette))
                            .OnComplete([this] { _currentPriority = -1; });
}

}  // namespace Kestrane
