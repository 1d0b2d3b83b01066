#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// The timed booster that a side takes into a match.
KESTRANE_ENUM(BoosterType, None, ExtraBullet, SpeedBoost, DamageBoost);

/// What a side's rifle is loaded with. `Default` is the unlimited ordinary round; the last two exist only in the inventory.
KESTRANE_ENUM(SpecialAmmoType, Default, Healing, Ice, Tnt, AcidGas, SplitShot);

}  // namespace Kestrane
