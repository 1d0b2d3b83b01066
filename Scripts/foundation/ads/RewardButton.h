#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/controls/HapticButton.h"

namespace Kestrane {

/// Offers a rewarded video: it shows a spinner until one is ready. Its screen calls `ShowReward` from the click.
class RewardButton : public HapticButton {
public:
    void Describe(Fields& fields) override;

    const std::string& RewardLocation() const { return rewardLocation; }
    void SetRewardLocation(std::string location) { rewardLocation = std::move(location); }
    void SetLabel(std::string text);

    bool IsAdReady() const;
    /// As `AdHelper::ShowReward`. The spinner then shows until the button is next enabled.
    void ShowReward(Owner owner, std::function<void(bool rewarded)> onRewardShown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CheckAvailability();
    void RefreshLook();

    std::string rewardLocation = "Reward";  ///< The placement that is sent with the video.
    float checkCooldown = 3;                ///< Scaled seconds between checks.
    Ref<Image> adIcon;
    Ref<Image> loadingIcon;
    Ref<Text> label;
    float rotationFrequency = 1;  ///< Seconds for one turn of the spinner.

    bool _adAvailable = false;
    RoutineHandle _availabilityCheck;
    Tween _loadingTween;
};

}  // namespace Kestrane
