#pragma once

#include <string_view>

namespace Kestrane {

/// Asks the player to rate the game.
class RateUsHelper {
public:
    static constexpr std::string_view ShownKey = "IsRateUsShown";

    static void ShowRateUs();
    /// Shows the dialog once an install, to a player who has stayed a while. Call it before the victory is counted.
    static void OfferAfterVictory();
};

}  // namespace Kestrane
