#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Renderer;

struct FlickAnimationConfig : DataAsset {
    float flickDelay = 0;        ///< Seconds.
    float flickDuration = 0.5f;  ///< Seconds.
    Color flickColor = Color::White;
    Curve flickCurve{{0, 0}, {0.5f, 1}, {1, 0}};

    void Describe(Fields& fields) override {
        fields("flickDelay", flickDelay)("flickDuration", flickDuration)("flickColor", flickColor)("flickCurve", flickCurve);
    }
};

/// Makes renderers glow for a moment. The glow is the renderers' own emission, so their materials may be swapped meanwhile.
class FlickAnimator : public Tracked {
public:
    void Describe(Fields& fields);

    /// Ends a running glow first.
    void PlayFlick(const FlickAnimationConfig& config, const std::vector<Renderer*>& renderers);
    void PlayFlick(const FlickAnimationConfig& config) { PlayFlick(config, {&*_flickRenderer}); }

private:
    Ref<Renderer> _flickRenderer;
    Tween _flickTween;
};

}  // namespace Kestrane
