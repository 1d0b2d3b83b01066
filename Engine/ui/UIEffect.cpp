#include "Engine/ui/UIEffect.h"

#include "Engine/core/Time.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Painter.h"

namespace Kestrane {

void UIEffect::Describe(Fields& fields) {
    fields("tone", _tone)("blur", _blur)("shine", _shine)("shineEvery", _shineEvery)("dissolve", _dissolve)("edgeColor", _edgeColor);
}

void UIEffect::Decorate(PaintState& state) {
    constexpr float SweepSeconds = 0.7f;
    state.grey = std::max(state.grey, Clamp01(_tone));
    if (_dissolve >= 1) state.alpha = 0;

    const float shine = _shineEvery > 0 ? Repeat(Time::UnscaledNow(), _shineEvery) / SweepSeconds : _shine;
    const DrawEffect effect{state.ScreenBox(Rectangle().LaidOutRect()), shine, _dissolve, _blur * Canvas::ScaleFactor(), _edgeColor, {}};
    if (effect.IsActive()) state.draw.effect = effect;
}

}  // namespace Kestrane
