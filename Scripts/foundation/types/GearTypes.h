#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// The places on a character that skins and gear dress.
KESTRANE_ENUM(GearSlot, Eyebrows, Face, FullBody, Hair, LeftHand, RightHand, Hat, Head, Mask, Pants, Shoes, Torso, Beard, Weapon, Hands,
              HeadUnited);

/// Lowest first; three equal items merge into one of the next.
KESTRANE_ENUM(GearRarity, Common, Great, Rare, Epic, Legendary);

}  // namespace Kestrane
