#pragma once

#include <string>

#include "Engine/core/Math.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

/// Money or gems earned by watching a video.
struct VideoReward {
    CurrencyType currency = CurrencyType::Money;
    int amount = 0;
    std::string reason;                     ///< Of the change in the balance.
    std::string placement;                  ///< Of the video.
    std::string source, location, details;  ///< For the "earn" event.

    /// Stores the amount at once, so that closing the game while the icons fly loses nothing. The labels wait for the icons.
    void Pay(Vec2 screenPosition) const;
};

}  // namespace Kestrane
