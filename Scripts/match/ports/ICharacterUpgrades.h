#pragma once

#include "Engine/core/Event.h"
#include "Scripts/foundation/types/UpgradeTypes.h"

namespace Kestrane {

/// The character's own upgrades, which the player's body follows. A match still takes its numbers from the gear, through
/// `IPlayerStrength`. Implemented by `UpgradeManager`.
class ICharacterUpgrades {
public:
    /// Raised with the new level and its data whenever that upgrade's level is set, the stored level's loading included.
    virtual Event<int, LevelData>& OnLevelUp(UpgradeType type) = 0;

protected:
    ~ICharacterUpgrades() = default;
};

}  // namespace Kestrane
