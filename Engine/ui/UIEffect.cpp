#include "Engine/ui/UIEffect.h"

#include "Engine/core/Time.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Painter.h"

namespace Kestrane {

void UIEffect::Describe(Fields& fields) {
    fields("tone", _tone)("blur", _blur)("shine", _shine)("shineEvery", _shineEvery)("dissolve", _dissolve)("edgeColor", _edgeColor);
    fields("flame", _flame);
}

void UIEffect::Decorate(PaintState& state) {
    constexpr float SweepSeconds = 0.7f;
    state.grey = std::max(state.grey, Clamp01(_tone));
    if (_dissolve >= 1) state.alpha = 0;

    const float shine = _shineEvery > 0 ? Repeat(Time::UnscaledNow(), _shineEvery) / SweepSeconds : _shine;
    // The flame's clock starts above 0, which marks a burning batch, and turns over before the noise loses its grain.
    const float flame = _flame ? 1 + Repeat(Time::UnscaledNow(), 600.0f) : 0;
    const DrawEffect effect{
        state.ScreenBox(Rectangle().LaidOutRect()), shine, _dissolve, _blur * Canvas::ScaleFactor(), _edgeColor, {}, flame};
    if (effect.IsActive()) state.draw.effect = effect;
}

}  // namespace Kestrane
