/*
 * Keeps a stored integer and raises events as it changes. `_value` is the current number and
 * `_actualValue` the last one announced; they part while changes are silent.
 */
#include "Scripts/match/rating/PrefsInt.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {

void PrefsInt::OnLoaded() {
    _value = _actualValue = LocalStorage::GetInt(_id, _default);
    if (_value < 0 && _default >= 0) {
        // What is counted here never falls below nothing in play, and a trophy count below it would lock even the first arena.
        Log::Warning(Format("[PrefsInt] '{0}' held {1}, which no play leaves, and reads as {2}.", _id, _value, _default));
        _value = _actualValue = _default;
    }
    LocalStorage::OnClear().Subscribe(this, &PrefsInt::OnClear);
}

void PrefsInt::SetValue(int value, bool silent) {
    // Setting the same number again neither writes nor announces.
    if (std::exchange(_value, value) == value) return;
    LocalStorage::SetInt(_id, value);
    if (silent) return;
    // Compared with the last announced value: after 100, a silent 120 and then 110, listeners hear
    // of an increase.
    if (value > _actualValue) OnIncreased(value);
    if (value < _actualValue) OnDecreased(value);
    _actualValue = value;
    OnUpdated(value);
    OnDisplayUpdated(DisplayValue());
}

void PrefsInt::ReleaseDisplay(int amount) {
    _heldDisplayAmount = std::max(_heldDisplayAmount - amount, 0);
    OnDisplayUpdated(DisplayValue());
}

void PrefsInt::OnClear() {
    // Must be read before the next line overwrites the old value.
    const bool falls = _default < _value;
    _value = _actualValue = _default;
    OnUpdated(_default);
    falls ? OnDecreased(_default) : OnIncreased(_default);
}

}  // namespace Kestrane
