#pragma once

#include "Engine/core/Fields.h"
#include "Scripts/match/flow/MatchInfo.h"

namespace Kestrane {

/// Where the two duellists walk. An area effect is centred there, so it reaches its target from wherever along z the round landed.
struct SideDepths {
    float playerZoneZ = 4.5f;   ///< Metres.
    float enemyZoneZ = 50.75f;  ///< Metres.

    void Describe(Fields& fields) { fields("playerZoneZ", playerZoneZ)("enemyZoneZ", enemyZoneZ); }
    /// That of the side being shot at in this round.
    float OfTarget() const { return MatchInfo::Current().RoundPlayerIsShooter ? enemyZoneZ : playerZoneZ; }
};

}  // namespace Kestrane
