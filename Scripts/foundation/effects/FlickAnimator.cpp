/*
 * Tints the emission of a set of renderers along a curve, then puts back the values recorded at
 * the start.
 */
#include "Scripts/foundation/effects/FlickAnimator.h"

#include "Engine/render/Renderer.h"

namespace Kestrane {

void FlickAnimator::Describe(Fields& fields) { fields("flickRenderer", _flickRenderer); }

void FlickAnimator::PlayFlick(const FlickAnimationConfig& config, const std::vector<Renderer*>& renderers) {
    // Completing, not killing, restores the resting emission before it is recorded below;
    // otherwise a half-lit colour would become the resting one.
    _flickTween.Complete();
    std::vector<std::pair<Ref<Renderer>, Color>> resting;
    for (Renderer* renderer : renderers) resting.emplace_back(renderer, renderer->properties.emission);

    const auto glow = [resting](std::optional<Color> color) {
        for (const auto& [renderer, emission] : resting) {
            // A renderer destroyed during the glow is skipped.
            if (renderer) renderer->properties.emission = color.value_or(emission);
        }
    };
    _flickTween = Tween::Value(this, Color::Black, config.flickColor, config.flickDuration, [glow](Color color) { glow(color); })
                      .SetEase(config.flickCurve)
                      .SetDelay(config.flickDelay)
                      .OnComplete([glow] { glow(std::nullopt); });
}

}  // namespace Kestrane
