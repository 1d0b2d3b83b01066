/*
 * Drives the weekly missions on the home screen, from the button's look to the opening of the
 * intro and the pop-up. The controller brings the week up to date, then hands the button a single
 * flag: whether there is something to collect. A tap and the auto-show both end in
 * ShowIntroOrPopup, and `_popup` blocks a second pop-up until OnPopupClosed clears it.
 */
#include "Scripts/home/weekly_missions/WeeklyMissionHome.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/weekly_missions/WeeklyMissionPopup.h"

namespace Kestrane {

// The home button

void WeeklyMissionHomeButton::Describe(Fields& fields) {
    LiveEventHomeButton::Describe(fields);
    fields("timerLabel", timerLabel)("notificationAlert", notificationAlert);
}

void WeeklyMissionHomeButton::RefreshState(bool hasClaimableReward) {
    if (!_weeklyMissions->IsMissionsHomeButtonConfigured()) {
        Object().SetActive(false);
        return;
    }
    ShowLocked(_weeklyMissions->IsMissionsProgressLocked(), LocalStorage::GetLevel(), _weeklyMissions->UnlockBattleCount());
    if (notificationAlert) notificationAlert->SetActive(hasClaimableReward);
}

// Runs apart from RefreshState: with no active week the label keeps its last text, and once the
// time is up it reads FinishedDisplay.
void WeeklyMissionHomeButton::Update() {
    if (!timerLabel || !_weeklyMissions->HasActiveWeek()) return;
    timerLabel.SetText(_weeklyMissions->HasTimeLeft() ? CountdownTextFormat::FromTimeSpan(_weeklyMissions->GetTimeLeft())
                                                      : std::string(FinishedDisplay));
}

// The controller

void WeeklyMissionUIController::Describe(Fields& fields) {
    LiveEventHomeController::Describe(fields);
    fields("popupTemplate", popupTemplate)("homeScreenButton", homeScreenButton);
}

void WeeklyMissionUIController::Inject(Container& services) {
    LiveEventHomeController::Inject(services);
    services(_weeklyMissions);
}

void WeeklyMissionUIController::OnCreate() {
    LiveEventHomeController::OnCreate();
    _weeklyMissions->OnCheat.Subscribe(this, [this] { RefreshForHomeScreen(); });
    // Progress refreshes the badge only; a full refresh here would call ReportLoginDay from inside
    // a progress event.
    _weeklyMissions->OnProgressReported.Subscribe(this, [this] { RefreshBadge(); });
}

void WeeklyMissionUIController::RefreshForHomeScreen() {
    // The week has to be ensured first, as the two calls below work on its missions.
    _weeklyMissions->EnsureWeekIfUnlocked();
    _weeklyMissions->AutoClaimCompletedMissions();
    _weeklyMissions->ReportLoginDay();
    if (!homeScreenButton) return;
    homeScreenButton->Object().SetActive(_weeklyMissions->IsMissionsHomeButtonConfigured());
    RefreshBadge();
}

void WeeklyMissionUIController::RefreshBadge() {
    if (homeScreenButton) homeScreenButton->RefreshState(HasClaimableReward());
}

bool WeeklyMissionUIController::HasClaimableReward() const {
    return _weeklyMissions->HasCollectibleMilestones() || _weeklyMissions->HasClaimableMissions();
}

bool WeeklyMissionUIController::CanShowAnyPopup() const {
    return !_popup && !IsIntroOpen() && _weeklyMissions->ShouldShowHomeScreenButton();
}

// Once the intro has been seen, the pop-up opens by itself only for a reward to collect or a
// finished week still to be cleared.
bool WeeklyMissionUIController::WantsToAutoShow() const {
    return CanShowAnyPopup() &&
           (!LocalStorage::GetBool(IntroSeenSaveKey) || HasClaimableReward() || _weeklyMissions->HasFinishedWeekAwaitingClear());
}

void WeeklyMissionUIController::OnHomeButtonClicked() {
    if (CanShowAnyPopup()) ShowIntroOrPopup();
}

void WeeklyMissionUIController::ShowIntroOrPopup() {
    if (LocalStorage::GetBool(IntroSeenSaveKey)) return OpenPopup();
    OpenIntro([this] {
        // Stored from the intro's callback, not when the intro opens, so an intro that never gets
        // that far is shown again.
        LocalStorage::SetBool(IntroSeenSaveKey, true);
        OpenPopup();
    });
}

void WeeklyMissionUIController::OpenPopup() {
    _popup = &popupTemplate.Instantiate(popupParent.Get());
    _popup->AttachUiController(*this);
    QVKAnalyticsHelper::Instance()->PopupShown("weekly_missions", "WeeklyMissions");
}

void WeeklyMissionUIController::OnPopupClosed() {
    // Cleared before the flow ends, since CanShowAnyPopup refuses while it is set.
    _popup = nullptr;
    RefreshBadge();
    FinishFlow();
}

}  // namespace Kestrane
