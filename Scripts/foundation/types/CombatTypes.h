#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// The hit zones of a character.
KESTRANE_ENUM(BodyPart, Head, Body, Hands, Legs);

/// Where damage came from. `AoeInstant` is a TNT blast.
KESTRANE_ENUM(CombatDamageSource, DirectBullet, ExplosiveBarrel, AoeInstant, AoeDps);

/// How exposed a spot on the player's side is to the bot.
KESTRANE_ENUM(DangerLevel, Safe, Medium, High, Explosive, Uncovered);

}  // namespace Kestrane
