#pragma once

#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Fades its object with all below it, and can take them out of the player's reach.
class CanvasGroup : public UIComponent {
public:
    void Describe(Fields& fields) override { fields("alpha", _alpha)("interactable", _interactable)("takesTouches", _takesTouches); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// While false, the controls below still stop touches but do not respond.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// While false, touches pass through to whatever is behind.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    void Decorate(PaintState& state) override;
    bool AdmitsTouch(Vec2) override { return _takesTouches; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesTouches = true;
};

}  // namespace Kestrane
