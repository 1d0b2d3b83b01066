#pragma once

#include "Engine/ui/Pointer.h"
#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Base of the controls: it squashes under a finger and greys while it is not interactable. Both only change how it is drawn, so tweens
/// and animators keep the object's scale and colours to themselves.
class Selectable : public UIComponent, public IPointerHandler {
public:
    /// Any control was tapped and is about to act: the place for a click sound.
    static Event<Selectable&>& OnAnyTap();

    void Describe(Fields& fields) override;

    /// False also while a `CanvasGroup` above says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own setting, whatever a `CanvasGroup` above says for the moment (while a window fades in, say).
    bool IsInteractableSelf() const { return _interactable; }
    bool IsPressed() const { return _fingers > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    Insets TouchPadding() const override { return _touchPadding; }
    void Decorate(PaintState& state) override;

protected:
    /// How it squashes. Times are unscaled.
    struct Press {
        float scale;
        float pressSeconds = 0.05f;
        float releaseSeconds = 0.22f;
    };

    explicit Selectable(float pressedScale = 0.92f) : _press{pressedScale} {}

    /// Tapped while interactable.
    virtual void OnTap() = 0;
    void OnDisable() override;

    Press _press;

private:
    float Squash() const;

    bool _interactable = true;
    float _disabledTone = 1;  ///< How grey it turns, 0..1.
    Insets _touchPadding;     ///< Canvas units.

    int _fingers = 0;
    float _changedAt = -Infinity;  ///< Unscaled time of the last press or release.
};

}  // namespace Kestrane
