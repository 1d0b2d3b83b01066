/*
 * Keeps a flag and two objects in step, announcing only changes made through `SetOn`.
 */
#include "Engine/ui/Toggle.h"

namespace Kestrane {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn)("whenOn", _whenOn)("whenOff", _whenOff)("OnValueChanged", OnValueChanged);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    // Listeners run last, so they already read the new state.
    SetOnWithoutNotify(on);
    OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

}  // namespace Kestrane
