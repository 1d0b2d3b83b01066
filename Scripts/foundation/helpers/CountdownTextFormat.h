#pragma once

#include <string>

#include "Engine/core/DateTime.h"

namespace Kestrane {

/// The text of every timer in the menus, in its two largest units: "1d 1h", "1h 02m", "0m 59s".
class CountdownTextFormat {
public:
    static constexpr int SecondsPerDay = 86400;

    static std::string FromRemainingSeconds(double seconds);
    static std::string FromTimeSpan(TimeSpan remaining) { return FromRemainingSeconds(remaining.TotalSeconds()); }
};

}  // namespace Kestrane
