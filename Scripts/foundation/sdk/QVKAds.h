#pragma once

#include <functional>
#include <string_view>

namespace Kestrane {

// The SDK's ads; the game shows them through `AdHelper`. `Show` calls back exactly once: when the ad closes, or at once, returning
// false, when none can be shown.

class QVKInterstitials {
public:
    static bool IsReady();
    static bool Show(std::string_view location, std::function<void()> onContinue);
};

class QVKRewardedAds {
public:
    static bool IsReady();
    static bool Show(std::string_view location, std::function<void(bool rewarded)> onResult);
};

}  // namespace Kestrane
