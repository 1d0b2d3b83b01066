#pragma once

#include <functional>
#include <string>

#include "Engine/core/Ref.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"

namespace Kestrane {

/// The game's ads. A callback is dropped when its owner has gone by the time the ad closes, so give one that grants a reward to a
/// service rather than to a view.
class AdHelper {
public:
    /// Where watched videos are reported. The weekly missions hand themselves over when they are created.
    static void SetWeeklyMissions(Ref<IWeeklyMissionProgress> missions);

    static bool IsRewardReady(std::string_view location = {});
    /// Calls back with whether the video was watched. With no video ready it does not call back at all: ask `IsRewardReady` first.
    static void ShowReward(const std::string& location, Owner owner, std::function<void(bool rewarded)> callback);

    static bool IsInterstitialReady();
    /// Calls back when the ad closes, or at once when none is shown.
    static void ShowInter(const std::string& location, Owner owner, std::function<void()> callback);
    /// Switched on, and the player has finished enough battles.
    static bool IsInterstitialsFullyUnlocked();
    static bool IsInterstitialRemoteToggleEnabled();
};

}  // namespace Kestrane
