/*
 * Counts a magazine down shot by shot and works out its capacity whenever it is cleared or
 * reloaded.
 */
#include "Scripts/match/weapons/Ammo.h"

namespace Kestrane {

void Ammo::Reload() {
    // Must come first, as it computes the capacity that the next line fills up to.
    Clear();
    _left = _currentMaxCount;
    _specialRoundsLeft = _specialRoundsRequested;
    OnChanged(_left, _currentMaxCount, _hasGoldenBullet);
}

Ammo::Round Ammo::Shoot() {
    if (_left <= 0) return Round::None;
    const bool special = _specialRoundsLeft > 0;
    if (special) --_specialRoundsLeft;
    if (--_left == 0) _hasGoldenBullet = false;
    OnChanged(_left, _currentMaxCount, _hasGoldenBullet);
    return special ? Round::Special : Round::Normal;
}

void Ammo::Clear() {
    _left = 0;
    // With maxCount 3, one extra and a golden bullet, 2 special rounds give 1 + 1 + 3 = 5, and 5
    // give 1 + 1 + 5 = 7.
    _currentMaxCount = _extraBulletCount + (_hasGoldenBullet ? 1 : 0) + std::max(maxCount, _specialRoundsRequested);
}

}  // namespace Kestrane
