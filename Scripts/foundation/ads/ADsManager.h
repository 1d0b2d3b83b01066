#pragma once

#include <functional>

namespace Kestrane {

/// The ad manager from before the publisher's SDK. It never has an ad; `AdHelper` does.
class ADsManager {
public:
    static void Init() {}
    static bool HasBanner() { return false; }
    static bool ShowBanner() { return false; }
    static bool HideBanner() { return false; }
    static bool HasInterstitial() { return false; }
    static bool ShowInterstitial() { return false; }
    static bool HasRewardedVideo() { return false; }
    static void ShowRewardedVideo(std::function<void(bool)> onFinished) { _onRewardedFinished = std::move(onFinished); }

private:
    static inline std::function<void(bool)> _onRewardedFinished;
};

}  // namespace Kestrane
