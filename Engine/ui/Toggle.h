/*
 * Holds a switch's state; a tap inverts it through `SetOn`, which notifies listeners.
 */
#pragma once

#include "Engine/ui/Selectable.h"

namespace Kestrane {

/// A switch that shows one of two objects.
class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

protected:
    // `SetOn(_isOn)` would return early here and leave both objects as they were.
    void OnCreate() override { SetOnWithoutNotify(_isOn); }
    void OnTap() override { SetOn(!_isOn); }

private:
    bool _isOn = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

}  // namespace Kestrane
