/*
 * Shows the week in a pop-up and turns taps into claims, while the WeeklyMissions service holds
 * the state. After a change the views are filled again from fresh snapshots, so rows and chests
 * keep little of their own. A mission claim runs in stages: the service is updated at once, the
 * row folds away and returns at the bottom, and the points count up before the chests are
 * refreshed. Opening a chest or the info window hides the whole pop-up until a callback shows it
 * again. Closing goes through OnClickClosePopup, whose animation ends in Close.
 */
#include "Scripts/home/weekly_missions/WeeklyMissionPopup.h"

#include <algorithm>

#include "Engine/animation/Animator.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/controls/HapticButton.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/helpers/Extensions.h"
#include "Scripts/foundation/pools/PoolSystem.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/home/weekly_missions/WeeklyMissionHome.h"
#include "Scripts/home/widgets/HomeWidgets.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"

namespace Kestrane {
namespace {

// Row i starts after i times this, so the first enters at once and the fourth after 0.15 seconds.
constexpr float RowStagger = 0.05f;  ///< Seconds between the rows' entrances.

}  // namespace

// A mission row

void WeeklyMissionUIItem::Describe(Fields& fields) {
    fields("description", description)("progressText", progressText)("rewardAmount", rewardAmount)("rewardIcon", rewardIcon);
    fields("actionButton", actionButton)("checkmark", checkmark)("finishedOverlay", finishedOverlay)("progressBar", progressBar);
    fields("animator", animator)("collapseDelay", collapseDelay)("collapseDuration", collapseDuration);
}

void WeeklyMissionUIItem::OnCreate() {
    actionButton->OnClick.Subscribe(this, [this] {
        if (OnActionButtonClicked) OnActionButtonClicked(*this);
    });
    // Measured before any hide animation can shrink the row; RestoreHeight brings a folded row
    // back to this height.
    _expandedHeight = RectTransform::Of(Object()).Height();
}

void WeeklyMissionUIItem::UpdateUi(const ActiveMissionSnapshot& snapshot, int rewardCount) {
    // A mission without an info entry shows its id in place of a description.
    description->SetText(snapshot.Info ? Format(snapshot.Info->description, snapshot.Target) : snapshot.Id);
    progressText->SetText(Format("{0}/{1}", snapshot.Progress, snapshot.Target));
    rewardAmount->SetText(ToString(rewardCount));
    // 3 of 4 fills the bar to 0.75; a target of 0 gives an empty bar instead of a division by
    // zero.
    progressBar->SetProgress(snapshot.Target > 0 ? float(snapshot.Progress) / float(snapshot.Target) : 0.0f);

    const bool claimed = snapshot.State == MissionRowState::Claimed;
    const bool claimable = snapshot.State == MissionRowState::Claimable;
    const bool hasGo = WeeklyMissionGoActionMap::ToGoAction(snapshot.GoalType) != WeeklyMissionGoAction::None;
    // An unfinished mission gets a button only if its goal type maps to a GO action; a claimable
    // one has it regardless, and a claimed one never.
    actionButton->Object().SetActive((claimable || hasGo) && !claimed);
    // Undoes the lock set by PlayHideAnimation, because the same row may be given another mission
    // later.
    actionButton->SetInteractable(true);
    checkmark->SetActive(claimed);
    finishedOverlay->SetActive(claimed);
    if (!claimed) {
        actionButton->SetText(claimable ? ClaimLabel : GoLabel,
                              claimable ? AdjustableHapticButton::Variant::LimeLarge : AdjustableHapticButton::Variant::GrayLarge);
    }
}

SceneObject& WeeklyMissionUIItem::RewardIcon() const { return rewardIcon->Object(); }

void WeeklyMissionUIItem::PlayShowAnimation() { animator->Play("WeeklyMissionsItems_Show"); }

void WeeklyMissionUIItem::ShowClaimedVisuals() {
    checkmark->SetActive(true);
    finishedOverlay->SetActive(true);
}

void WeeklyMissionUIItem::PlayHideAnimation(std::function<void()> onComplete) {
    ShowClaimedVisuals();
    actionButton->SetInteractable(false);
    // A repeated call drops the earlier wait and its callback, so the row isn't repositioned
    // twice.
    _hideTimer.Kill();
    _hideTimer = Extensions::PlayAndWaitForCompletion(*animator, "WeeklyMissionsItems_Hide", std::move(onComplete));
    _collapseTween.Kill();
    // Runs on its own clock beside the hide animation: with the default values the row keeps its
    // height for 1 second and reaches 0 after 1.7 seconds.
    _collapseTween = Tween::Value(this, RectTransform::Of(Object()).Height(), 0, collapseDuration, [this](float height) {
                         SetHeight(height);
                     }).SetDelay(collapseDelay);
}

void WeeklyMissionUIItem::SetHeight(float height) {
    RectTransform::Of(Object()).SetHeight(height);
    // The parent's layout is rebuilt at each step, which lets the rows below slide up as this one
    // shrinks.
    if (SceneObject* parent = Object().Parent()) RectTransform::Of(*parent).RebuildLayout();
}

void WeeklyMissionUIItem::RestoreHeight() {
    // The collapse may outlast the hide animation; left running, it would shrink the row again
    // after the height is restored.
    _collapseTween.Kill();
    SetHeight(_expandedHeight);
}

// A milestone chest

void WeeklyMissionMilestoneUIItem::Describe(Fields& fields) {
    fields("chestView", chestView)("rewardIconRays", rewardIconRays)("pointsThresholdText", pointsThresholdText);
    fields("claimButton", claimButton)("animator", animator);
}

void WeeklyMissionMilestoneUIItem::OnCreate() {
    claimButton->OnClick.Subscribe(this, [this] { OnClickMilestone(); });
}

void WeeklyMissionMilestoneUIItem::UpdateUi(const WeeklyMissionMilestone& milestone, MissionRowState state, int index) {
    // `State` takes the new value and `_previousState` the old one in one step; the choice of
    // animation below compares the two.
    _previousState = std::exchange(State, state);
    // Must be read before `_id` is assigned. `State` starts as NotReached, so without this check a
    // chest that was already claimable when the pop-up opened would look as if it had just been
    // reached.
    const bool firstUpdate = _id.empty();
    Milestone = milestone;
    _index = index;
    _id = milestone.id;
    const bool claimable = state == MissionRowState::Claimable;

    if (chestConfigProvider) {
        if (const Asset<ChestConfig>& chest = chestConfigProvider->GetChestConfig(milestone.chestType)) {
            // The open icon is used only for a claimed chest whose config has one; otherwise the
            // closed icon stays. With no provider or no config the sprite is left as it was.
            chestView->SetSprite(state == MissionRowState::Claimed && chest->openIcon ? chest->openIcon : chest->chestIcon);
        }
    }
    pointsThresholdText->SetText(ToString(milestone.pointsThreshold));
    rewardIconRays->SetActive(claimable);
    claimButton->SetInteractable(claimable);

    // The reached animation plays on the step from NotReached to Claimable. A later refresh finds
    // Claimable as the previous state and goes straight to the loop.
    if (claimable && !firstUpdate && _previousState == MissionRowState::NotReached) {
        animator->Play("WeeklyMissionsMilestone_Reached");
    } else if (claimable) {
        animator->Play("WeeklyMissionsMilestone_Loop");
    } else {
        animator->Play("Idle");
    }
}

void WeeklyMissionMilestoneUIItem::OnClickMilestone() {
    // Locked before the claim so that a second tap can't start another. A refused claim unlocks it
    // below; after a successful one the next UpdateUi decides.
    claimButton->SetInteractable(false);
    // The chest flow can outlast this item, so the callback holds a reference to check before it
    // touches any member.
    const auto claimed = _weeklyMissions->ClaimMilestone(_id, [this, alive = Ref<Component>(this)] {
        if (alive && OnChestOpened) OnChestOpened();
    });
    if (!claimed) {
        claimButton->SetInteractable(true);
    } else if (OnChestOpening) {
        OnChestOpening();
    }
}

// The countdown

void WeeklyMissionTimerLabel::OnEnable() {
    // The text may be out of date after a time hidden, and the first loop comes only a second
    // later. OnDisable kills the tween, so each showing starts a single new one.
    RefreshLabel();
    _refreshTween = Tween::Delay(this, 1).SetLoops(-1).OnLoop([this] { RefreshLabel(); }).SetUnscaled();
}

void WeeklyMissionTimerLabel::SetEndTimeUtc(DateTime endTimeUtc) {
    _endTimeUtc = endTimeUtc;
    _hasEndTime = true;
    RefreshLabel();
}

void WeeklyMissionTimerLabel::RefreshLabel() {
    if (!label) return;
    if (!_hasEndTime) return label.Label().SetText("");
    // Worked out from the stored end time on each refresh rather than counted down, so missed
    // ticks don't make the label drift.
    const TimeSpan remaining = _endTimeUtc - WallClock::UtcNow();
    label.SetText(remaining <= TimeSpan::Zero() ? std::string(FinishedDisplay) : CountdownTextFormat::FromTimeSpan(remaining));
}

void ProgressBarDiscrete::UpdateUi(float value) {
    const int count = int(progressBars.size());
    // Piece i needs a value of (i + 1) / count: with 4 pieces, 0.5 shows the first two, as the
    // third needs 0.75. An empty list skips the loop and so the division.
    for (int i = 0; i < count; ++i) progressBars[i]->SetActive(value >= float(i + 1) / float(count));
    if (layoutRoot) RectTransform::Of(*layoutRoot).RebuildLayout();
}

// The pop-up

void WeeklyMissionPointsFlyInstaller::Describe(Fields& fields) { fields("poolHolder", poolHolder); }

void WeeklyMissionPointsFlyInstaller::InstallBindings(Container& container) {
    // The holder is captured by value, so the factory doesn't depend on the installer when it
    // later makes a pool.
    container.BindFactory<PoolSystem>([holder = poolHolder] { return std::make_shared<PoolSystem>(holder); });
}

void WeeklyMissionPopup::AttachUiController(WeeklyMissionUIController& controller) { _uiController = &controller; }

void WeeklyMissionPopup::Describe(Fields& fields) {
    fields("missionsParent", missionsParent)("missionItemTemplate", missionItemTemplate)("missionItems", missionItems);
    fields("milestoneItems", milestoneItems)("milestoneProgressBars", milestoneProgressBars)("pointsTotalText", pointsTotalText);
    fields("timerLabel", timerLabel)("closeButton", closeButton)("finishWeekButton", finishWeekButton)("collectAllButton",
                                                                                                       collectAllButton);
    fields("infoPopupTemplate", infoPopupTemplate)("animator", animator)("clickBlocker", clickBlocker);
    fields("activeWeekView", activeWeekView)("finishedWeekView", finishedWeekView)("finishedClaimableView", finishedClaimableView);
    fields("finishedClaimedView", finishedClaimedView)("weekFinishedAnimator", weekFinishedAnimator)("pointsIcon", pointsIcon);
    fields("pointsFlyAnimator", pointsFlyAnimator)("pointsIconPunchScale", pointsIconPunchScale);
    fields("pointsIconPunchDuration", pointsIconPunchDuration)("pointsCountUpDuration", pointsCountUpDuration);
}

// The info button's handler is offered by name here, while the other three buttons are subscribed
// in OnFirstFrame.
void WeeklyMissionPopup::DescribeActions(Actions& actions) { actions("OnClickInfoButton", this, &WeeklyMissionPopup::OnClickInfoButton); }

void WeeklyMissionPopup::Inject(Container& services) { services(_weeklyMissions)(_goActionRouter); }

void WeeklyMissionPopup::OnFirstFrame() {
    closeButton->OnClick.Subscribe(this, [this] { OnClickClosePopup(); });
    finishWeekButton->OnClick.Subscribe(this, [this] { OnClickFinishWeek(); });
    collectAllButton->OnClick.Subscribe(this, [this] { OnClickCollectAll(); });

    clickBlocker->SetActive(false);
    // Remembered for the whole life of the pop-up: it turns off the end-of-week check in Update
    // and lets Close finish the week by itself.
    _timeWasUpOnOpen = !_weeklyMissions->HasTimeLeft();
    // Comes before the rows are built, so they open with the claims already counted.
    _weeklyMissions->AutoClaimCompletedMissions();
    InitUi();
    UpdateUi(true, true);
    // The label gets a fixed moment, now plus the time left, and then counts by itself.
    timerLabel->SetEndTimeUtc(WallClock::UtcNow() + _weeklyMissions->GetTimeLeft());
}

// Tells the controller when the pop-up is destroyed without having been closed. Close makes its
// own report, and `_closing` keeps the same close from being reported again here.
void WeeklyMissionPopup::OnDestroy() {
    // The chest flow may still be running for this pop-up's last milestone; the week itself keeps what was claimed.
    if (_uiController && !_closing) _uiController->OnPopupClosed();
}

std::vector<ActiveMissionSnapshot> WeeklyMissionPopup::SortedMissions() const {
    const auto rank = [](MissionRowState state) {
        return state == MissionRowState::Claimable ? 0 : state == MissionRowState::NotReached ? 1 : 2;
    };
    auto missions = _weeklyMissions->GetActiveMissions();
    // Claimable rows come first, then unfinished, then claimed. The sort is stable, so missions of
    // equal rank keep the service's order.
    std::ranges::stable_sort(missions, {}, [&](const ActiveMissionSnapshot& mission) { return rank(mission.State); });
    return missions;
}

void WeeklyMissionPopup::InitUi() {
    const auto missions = SortedMissions();
    for (size_t i = 0; i < missions.size(); ++i) {
        // Rows already in the list are reused and gaps filled: with 3 slots, the second empty, and
        // 5 missions, one new row goes into the gap and two are appended. Every index below the
        // mission count is then valid.
        if (i < missionItems.size() && missionItems[i]) {
            missionItems[i]->Object().SetActive(true);
        } else {
            WeeklyMissionUIItem& row = missionItemTemplate.Instantiate(missionsParent.Get());
            if (i < missionItems.size()) {
                missionItems[i] = &row;
            } else {
                missionItems.emplace_back(&row);
            }
        }
        missionItems[i]->MissionId = missions[i].Id;
        missionItems[i]->OnActionButtonClicked = [this](WeeklyMissionUIItem& row) { OnMissionActionButtonClicked(row); };
    }
}

void WeeklyMissionPopup::UpdateUi(bool applyPoints, bool stagger) {
    const auto missions = SortedMissions();
    for (size_t i = 0; i < missions.size(); ++i) {
        if (i >= missionItems.size() || !missionItems[i]) {
            Log::Error(Format("WeeklyMissionPopup: missing mission item view at index {0}.", i));
            continue;
        }
        WeeklyMissionUIItem& row = *missionItems[i];
        // Rows keep their place while they are re-sorted, so each one is told again which mission it shows.
        row.MissionId = missions[i].Id;
        row.UpdateUi(missions[i], _weeklyMissions->GetRewardCount(missions[i].Id));
        if (stagger) {
            Tween::Delay(this, RowStagger * float(i), [row = Ref<WeeklyMissionUIItem>(&row)] {
                if (row) row->PlayShowAnimation();
            }).SetUnscaled();
        } else {
            row.PlayShowAnimation();
        }
    }
    // Rows beyond the current mission count are hidden, not destroyed, and stay in the list.
    for (size_t i = missions.size(); i < missionItems.size(); ++i) {
        if (missionItems[i]) missionItems[i]->Object().SetActive(false);
    }
    RefreshMilestonesAndWeekView();
    if (applyPoints) ApplyPointsTotal(_weeklyMissions->GetPointsTotal());
}

void WeeklyMissionPopup::Update() {
    // The week may end while the pop-up is open: what was completed is claimed before the finished view can discard it.
    if (_timeWasUpOnOpen || _weeklyMissions->HasTimeLeft() || _sawEnd) return;
    // Makes the end-of-week step run once; without it every later frame would claim and rebuild
    // the views again.
    _sawEnd = true;
    _weeklyMissions->AutoClaimCompletedMissions();
    UpdateUi(true, false);
}

void WeeklyMissionPopup::RefreshWeekView() {
    const bool finished = _weeklyMissions->HasFinishedWeekAwaitingClear();
    activeWeekView->SetActive(!finished);
    finishedWeekView->SetActive(finished);
    if (!finished) return;
    const bool collectible = _weeklyMissions->HasCollectibleMilestones();
    finishedClaimableView->SetActive(collectible);
    finishedClaimedView->SetActive(!collectible);
    // Played after the views are switched, and again on each refresh of a finished week, so
    // collecting the last chest moves it to the claimed animation.
    if (weekFinishedAnimator) weekFinishedAnimator->Play(collectible ? "WeekFinished_Claimable" : "WeekFinished_Claimed");
}

void WeeklyMissionPopup::RefreshMilestonesAndWeekView() {
    RefreshWeekView();
    const auto milestones = _weeklyMissions->GetMilestones();
    for (size_t i = 0; i < milestoneItems.size(); ++i) {
        WeeklyMissionMilestoneUIItem& item = *milestoneItems[i];
        item.Object().SetActive(i < milestones.size());
        if (i >= milestones.size()) continue;
        // The pop-up steps aside while the chest opens. The callback below brings it back and
        // refills it, since the claim has changed the milestones.
        item.OnChestOpening = [this] { Object().SetActive(false); };
        item.OnChestOpened = [this] {
            Object().SetActive(true);
            clickBlocker->SetActive(false);
            UpdateUi(true, true);
        };
        item.UpdateUi(milestones[i].Milestone, milestones[i].State, int(i));
    }
}

void WeeklyMissionPopup::ApplyPointsTotal(int points) {
    pointsTotalText->SetText(ToString(points));
    const auto milestones = _weeklyMissions->GetMilestones();
    for (size_t i = 0; i < milestoneProgressBars.size(); ++i) {
        milestoneProgressBars[i]->Object().SetActive(i < milestones.size());
        if (i >= milestones.size()) continue;
        // Each bar covers the stretch between two thresholds. With thresholds 100 and 250, 175
        // points fill the first bar and half of the second: (175 - 100) / 150 = 0.5. Clamping
        // keeps passed stretches at 1 and later ones at 0, and a stretch of no length counts as
        // full.
        const int lower = i == 0 ? 0 : milestones[i - 1].Milestone.pointsThreshold;
        const int upper = milestones[i].Milestone.pointsThreshold;
        const float progress = upper - lower <= 0 ? 1.0f : Clamp01(float(points - lower) / float(upper - lower));
        milestoneProgressBars[i]->SetProgress(progress);
    }
}

const ActiveMissionSnapshot* WeeklyMissionPopup::FindMission(const std::vector<ActiveMissionSnapshot>& missions,
                                                             std::string_view id) const {
    const auto found = std::ranges::find(missions, id, &ActiveMissionSnapshot::Id);
    // Points into the caller's vector, so the result is valid only while that vector lives
    // unchanged. Callers keep the snapshot list in a local for this reason.
    if (found != missions.end()) return &*found;
    Log::Error("WeeklyMissionPopup: no active mission found for id '" + std::string(id) + "'.");
    return nullptr;
}

void WeeklyMissionPopup::OnMissionActionButtonClicked(WeeklyMissionUIItem& row) {
    // The state is read afresh at the tap, because the row may have been drawn before the
    // mission's progress changed.
    const auto missions = _weeklyMissions->GetActiveMissions();
    const ActiveMissionSnapshot* mission = FindMission(missions, row.MissionId);
    if (!mission) return;
    if (mission->State == MissionRowState::NotReached) {
        const WeeklyMissionGoAction action = WeeklyMissionGoActionMap::ToGoAction(mission->GoalType);
        if (action == WeeklyMissionGoAction::None) return;
        OnClickClosePopup();
        _goActionRouter->Execute(action);
        return;
    }
    if (mission->State != MissionRowState::Claimable) return;

    // The icon's position and the old total are both taken before the claim and the hide
    // animation, which change the points and the row.
    const Vec2 from = RectTransform::Of(row.RewardIcon()).ScreenRect().Center();
    const int before = _weeklyMissions->GetPointsTotal();
    const int points = _weeklyMissions->ClaimMission(mission->Id);
    row.PlayHideAnimation([this, row = Ref<WeeklyMissionUIItem>(&row)] {
        if (row) RepositionClaimedItem(*row);
    });
    if (points > 0 && pointsFlyAnimator) {
        // The count-up is handed to the animator as a callback, so the total moves with the flying
        // icons; without an animator it starts at once.
        pointsFlyAnimator
            ->FlyResourcesFrom(
                from, points, [this, before, points] { AnimatePointsTotal(before, before + points); }, &pointsIcon->Object())
            .LinkTo(this);
    } else if (points > 0) {
        AnimatePointsTotal(before, before + points);
    }
}

void WeeklyMissionPopup::RepositionClaimedItem(WeeklyMissionUIItem& row) {
    const auto missions = _weeklyMissions->GetActiveMissions();
    const ActiveMissionSnapshot* mission = FindMission(missions, row.MissionId);
    if (!mission) return;
    row.RestoreHeight();
    row.UpdateUi(*mission, _weeklyMissions->GetRewardCount(mission->Id));
    const auto at = std::ranges::find(missionItems, &row, [](const Ref<WeeklyMissionUIItem>& item) { return item.Get(); });
    if (at != missionItems.end()) {
        // Copied out first, as erase invalidates `at`. The list and the on-screen order are
        // changed alike, because UpdateUi matches rows to sorted missions by index and claimed
        // ones come last.
        Ref<WeeklyMissionUIItem> moved = *at;
        missionItems.erase(at);
        missionItems.push_back(moved);
    }
    row.Object().SetAsLastSibling();
    row.PlayShowAnimation();
}

void WeeklyMissionPopup::AnimatePointsTotal(int from, int to) {
    _punchTween.Kill();
    _punchTween = Tween::PunchScale(pointsIcon->Object(), pointsIconPunchScale, pointsIconPunchDuration, 10, 1);
    _pointsCountUpTween.Kill();
    // Every step passes through ApplyPointsTotal, so the bars fill along with the number. The
    // chests are refreshed only on completion and don't light up before the count arrives.
    _pointsCountUpTween = Tween::Value(this, from, to, pointsCountUpDuration, [this](int points) { ApplyPointsTotal(points); })
                              .SetEase(Ease::OutCubic)
                              .OnComplete([this] { RefreshMilestonesAndWeekView(); });
}

void WeeklyMissionPopup::OnClickClosePopup() {
    if (_closing) return;
    clickBlocker->SetActive(true);
    // Set before the animation starts, so that further taps on close, finish or collect return
    // early while it plays.
    _closing = true;
    Extensions::PlayAndWaitForCompletion(*animator, "WeeklyMissionsPopup_Close", [this] { Close(); });
}

void WeeklyMissionPopup::Close() {
    // Only a week that was already over on opening is finished here. One that ends while the
    // pop-up is open is left to the finish and collect buttons.
    if (_timeWasUpOnOpen && _weeklyMissions->ShouldAutoFinishWeek()) _weeklyMissions->FinishWeek();
    if (_uiController) _uiController->OnPopupClosed();
    Object().Destroy();
}

void WeeklyMissionPopup::OnClickFinishWeek() {
    if (_closing) return;
    _weeklyMissions->FinishWeek();
    OnClickClosePopup();
}

void WeeklyMissionPopup::OnClickCollectAll() {
    if (_closing) return;
    Object().SetActive(false);
    // The week is finished only once the remaining chests have been claimed. The pop-up is shown
    // again first, so that its closing animation can be seen.
    _weeklyMissions->ClaimAllRemainingMilestones([this, alive = Ref<Component>(this)] {
        if (!alive) return;
        Object().SetActive(true);
        _weeklyMissions->FinishWeek();
        OnClickClosePopup();
    });
}

void WeeklyMissionPopup::OnClickInfoButton() {
    // Placed beside the pop-up, under the same parent; as a child it would vanish when the pop-up
    // is hidden below.
    InfoPopup& info = infoPopupTemplate.Instantiate(Object().Parent());
    QVKAnalyticsHelper::Instance()->PopupShown("weekly_missions_info", "WeeklyMissions");
    Object().SetActive(false);
    info.OnPlay.Subscribe(this, [this] {
        Object().SetActive(true);
        // Time passed while the pop-up was hidden, so the views are filled again, this time
        // without the staggered entrance.
        UpdateUi(true, false);
        clickBlocker->SetActive(false);
    });
}

}  // namespace Kestrane
