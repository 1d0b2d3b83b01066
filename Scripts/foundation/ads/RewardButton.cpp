/*
 * Polls for a rewarded video while the button is enabled and swaps between the ad icon and a
 * spinner. `_adAvailable` holds the last known answer, and `RefreshLook` is what turns it into
 * icons.
 */
#include "Scripts/foundation/ads/RewardButton.h"

#include "Engine/ui/Text.h"
#include "Scripts/foundation/ads/AdHelper.h"

namespace Kestrane {

void RewardButton::Describe(Fields& fields) {
    HapticButton::Describe(fields);
    fields("rewardLocation", rewardLocation)("checkCooldown", checkCooldown);
    fields("adIcon", adIcon)("loadingIcon", loadingIcon)("label", label)("rotationFrequency", rotationFrequency);
}

void RewardButton::SetLabel(std::string text) { label->SetText(std::move(text)); }

bool RewardButton::IsAdReady() const { return AdHelper::IsRewardReady(rewardLocation); }

void RewardButton::ShowReward(Owner owner, std::function<void(bool)> onRewardShown) {
    AdHelper::ShowReward(rewardLocation, std::move(owner), std::move(onRewardShown));
    // Cleared at once, without waiting for the video to close, so the spinner replaces the ad icon
    // straight away.
    _adAvailable = false;
    RefreshLook();
}

void RewardButton::OnEnable() {
    HapticButton::OnEnable();
    RefreshLook();
    _availabilityCheck = StartRoutine(CheckAvailability());
}

void RewardButton::OnDisable() {
    HapticButton::OnDisable();
    _availabilityCheck.Stop();
    _loadingTween.Kill();
}

// Ends once a video has been found. If `_adAvailable` is still true from an earlier enable, the
// loop is skipped and the look is refreshed at once.
Routine RewardButton::CheckAvailability() {
    while (!_adAvailable) {
        _adAvailable = IsAdReady();
        co_await Seconds{checkCooldown};
    }
    RefreshLook();
}

void RewardButton::RefreshLook() {
    adIcon->Object().SetActive(_adAvailable);
    loadingIcon->Object().SetActive(!_adAvailable);
    // The spin loops without end, so the old one is killed first. Otherwise repeated refreshes
    // would leave several turning the same icon.
    _loadingTween.Kill();
    if (_adAvailable) return;
    // Linear easing keeps the speed even across the seam between loops. A `rotationFrequency` of 2
    // gives one turn in two seconds, so a larger value is slower.
    _loadingTween = Tween::LocalRotate(loadingIcon, {0, 0, 0}, {0, 0, -360}, rotationFrequency).SetEase(Ease::Linear).SetLoops(-1);
}

}  // namespace Kestrane
