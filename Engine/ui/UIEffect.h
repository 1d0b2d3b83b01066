#pragma once

#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Greys, blurs, shines over, dissolves or sets alight its object with all below it. At zero an effect costs nothing.
class UIEffect : public UIComponent {
public:
    void Describe(Fields& fields) override;

    /// 0 is full colour, 1 grey.
    float Tone() const { return _tone; }
    void SetTone(float tone) { _tone = tone; }
    /// A radius in canvas units.
    float Blur() const { return _blur; }
    void SetBlur(float blur) { _blur = blur; }
    /// Where a band of light stands: it enters on the left after 0 and has left on the right at 1.
    float Shine() const { return _shine; }
    void SetShine(float shine) { _shine = shine; }
    /// 0 is whole, 1 gone.
    float Dissolve() const { return _dissolve; }
    void SetDissolve(float dissolve) { _dissolve = dissolve; }
    /// Whether its graphics burn: each draws a flame over its rectangle, seeded by its colour, shaped by its picture's alpha.
    bool Flame() const { return _flame; }

    void Decorate(PaintState& state) override;

private:
    float _tone = 0;
    float _blur = 0;
    float _shine = 0;
    float _shineEvery = 0;  ///< Unscaled seconds from one sweep of the band to the next; 0 leaves it to `_shine`.
    float _dissolve = 0;
    Color _edgeColor{1, 0.85f, 0.35f, 1};  ///< Of the dissolve's glowing rim.
    bool _flame = false;
};

}  // namespace Kestrane
