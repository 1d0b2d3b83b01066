#pragma once

#include "Engine/core/Event.h"
#include "Engine/core/Fields.h"

namespace Kestrane {

/// A rifle's magazine. Special rounds are fired first; they replace normal ones, and lengthen the magazine when there are more of them.
class Ammo {
public:
    enum class Round { None, Normal, Special };

    int maxCount = 3;                 ///< Normal rounds a turn.
    Event<int, int, bool> OnChanged;  ///< Rounds left, capacity, and whether one is golden.

    void Describe(Fields& fields) { fields("maxCount", maxCount); }

    int Left() const { return _left; }
    int CurrentMaxCount() const { return _currentMaxCount; }  ///< 0 until it is first reloaded or cleared.

    void Reload();
    Round Shoot();
    void Clear();  ///< Raises no event.

    // These count from the next reload on.
    void SetExtraBullets(int count) { _extraBulletCount = count; }
    void SetSpecialRounds(int count) { _specialRoundsRequested = count; }
    void EnableGoldenBullet() { _hasGoldenBullet = true; }  ///< One more round at every reload, until a magazine is shot empty.
    void DisableGoldenBullet() { _hasGoldenBullet = false; }

private:
    int _left = 0, _currentMaxCount = 0;
    int _extraBulletCount = 0;
    int _specialRoundsRequested = 0, _specialRoundsLeft = 0;
    bool _hasGoldenBullet = false;
};

}  // namespace Kestrane
