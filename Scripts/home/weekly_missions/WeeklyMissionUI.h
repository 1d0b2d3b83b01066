// The weekly missions on the home screen: the button, the pop-up with its rows and milestone chests, and the flow that shows them.
#pragma once

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/home/events/LiveEventHomeController.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"

namespace Kestrane {

class AdjustableHapticButton;
class Animator;
class Button;
class ChestConfigProvider;
class Image;
class InfoPopup;
class ResourceUIAnimator;
class SegmentedProgressBar;
class Text;
class WeeklyMissionPopup;

/// The missions' button on the home screen: locked with the battles still to play, else a countdown and a badge.
class WeeklyMissionHomeButton : public HomeScreenOfferButton {
public:
    static constexpr const char* FinishedDisplay = "Finished";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_weeklyMissions); }

    void RefreshState(bool hasClaimableReward);
    void SetTimerRowParentActive(bool active);

private:
    void Update() override;

    Ref<SceneObject> lockedContainer, timerLabelObject, notificationAlert;
    Ref<Text> lockedProgressLabel;
    FormattedText timerLabel;
    Ref<HomeScreenOfferButton> homeOfferButton;
    std::vector<Ref<SceneObject>> hideBeforeUnlock;
    Ref<WeeklyMissions> _weeklyMissions;
};

/// Keeps the week up to date whenever the home screen shows, and shows the intro and the pop-up, by a tap or by itself.
class WeeklyMissionUIController : public LiveEventHomeController {
public:
    static constexpr std::string_view IntroSeenSaveKey = "weeklyMissionIntroSeen";

    WeeklyMissionUIController() : LiveEventHomeController(MenuActionId::WeeklyMission) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void RefreshForHomeScreen() override;
    void OnPopupClosed();
    bool HasClaimableReward() const;
    bool CanShowAnyPopup() const;
    bool IsPopupOpen() const { return bool(_popup); }

private:
    void OnCreate() override;
    HomeScreenOfferButton* HomeButton() const override { return homeScreenButton.Get(); }
    void OnHomeButtonClicked() override;
    bool WantsToAutoShow() const override;
    void RunAutoShow() override { ShowIntroOrPopup(); }
    void ShowIntroOrPopup();
    void OpenPopup();
    void RefreshBadge();

    Prefab<WeeklyMissionPopup> popupTemplate;
    Ref<WeeklyMissionHomeButton> homeScreenButton;

    Ref<WeeklyMissions> _weeklyMissions;
    Ref<WeeklyMissionPopup> _popup;
};

/// One mission: what to do, how far along, its points, and GO or CLAIM.
class WeeklyMissionUIItem : public Component {
public:
    static constexpr const char* GoLabel = "GO";
    static constexpr const char* ClaimLabel = "CLAIM";

    std::string MissionId;
    std::function<void(WeeklyMissionUIItem&)> OnActionButtonClicked;

    void Describe(Fields& fields) override;

    void UpdateUi(const ActiveMissionSnapshot& snapshot, int rewardCount);
    void PlayShowAnimation();
    /// Marks it done, then folds it away; `onComplete` runs when the hide state has played.
    void PlayHideAnimation(std::function<void()> onComplete);
    void RestoreHeight();
    void ShowClaimedVisuals();
    void SetHeight(float height);
    void AssignMissionId(std::string id) { MissionId = std::move(id); }
    SceneObject& RewardIcon() const;

private:
    void OnCreate() override;

    Ref<Text> description, progressText, rewardAmount;
    Ref<Image> rewardIcon;
    Ref<AdjustableHapticButton> actionButton;
    Ref<SceneObject> checkmark, finishedOverlay;
    Ref<SegmentedProgressBar> progressBar;
    Ref<Animator> animator;
    float collapseDelay = 1, collapseDuration = 0.7f;

    float _expandedHeight = 0;
    Tween _collapseTween, _hideTimer;
};

/// A chest at a points total: closed, shining once reached, open once collected.
class WeeklyMissionMilestoneUIItem : public Component {
public:
    WeeklyMissionMilestone Milestone;
    MissionRowState State = MissionRowState::NotReached;
    std::function<void()> OnChestOpening, OnChestOpened;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_weeklyMissions).Optional(chestConfigProvider); }

    void UpdateUi(const WeeklyMissionMilestone& milestone, MissionRowState state, int index);
    void OnClickMilestone();

private:
    void OnCreate() override;

    Ref<Image> chestView;
    Ref<SceneObject> rewardIconRays;
    Ref<Text> pointsThresholdText;
    Ref<Button> claimButton;
    Ref<Animator> animator;

    Ref<WeeklyMissions> _weeklyMissions;
    Ref<ChestConfigProvider> chestConfigProvider;
    int _index = 0;
    std::string _id;
    std::optional<MissionRowState> _previousState;
};

/// The week's countdown, refreshed every second while shown.
class WeeklyMissionTimerLabel : public Component {
public:
    static constexpr const char* FinishedDisplay = "Finished";

    void Describe(Fields& fields) override { fields("label", label); }

    void SetEndTimeUtc(DateTime endTimeUtc);
    void RefreshLabel();

private:
    void OnEnable() override;
    void OnDisable() override { _refreshTween.Kill(); }

    FormattedText label;
    DateTime _endTimeUtc;
    bool _hasEndTime = false;
    Tween _refreshTween;
};

/// A bar of N pieces, each shown once the value reaches its share.
class ProgressBarDiscrete : public Component {
public:
    void Describe(Fields& fields) override { fields("progressBars", progressBars)("layoutRoot", layoutRoot); }
    void UpdateUi(float value);

private:
    std::vector<Ref<SceneObject>> progressBars;
    Ref<SceneObject> layoutRoot;
};

/// The pop-up's own pool of flying points: the icons are made with it and go with it.
class WeeklyMissionPointsFlyInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

    Ref<SceneObject> poolHolder;
};

/// The week: its missions, the points total along the milestone chests, and its end.
class WeeklyMissionPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void AttachUiController(WeeklyMissionUIController& controller) { _uiController = &controller; }
    void OnClickClosePopup();
    void OnClickFinishWeek();
    void OnClickCollectAll();
    void OnClickInfoButton();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Update() override;
    std::vector<ActiveMissionSnapshot> SortedMissions() const;
    void InitUi();
    void UpdateUi(bool applyPoints, bool stagger);
    void RefreshWeekView();
    void RefreshMilestonesAndWeekView();
    void ApplyPointsTotal(int points);
    void OnMissionActionButtonClicked(WeeklyMissionUIItem& row);
    void RepositionClaimedItem(WeeklyMissionUIItem& row);
    void AnimatePointsTotal(int from, int to);
    void Close();
    const ActiveMissionSnapshot* FindMission(const std::vector<ActiveMissionSnapshot>& missions, std::string_view id) const;

    Ref<SceneObject> missionsParent;
    Prefab<WeeklyMissionUIItem> missionItemTemplate;
    std::vector<Ref<WeeklyMissionUIItem>> missionItems;
    std::vector<Ref<WeeklyMissionMilestoneUIItem>> milestoneItems;
    std::vector<Ref<SegmentedProgressBar>> milestoneProgressBars;
    Ref<Text> pointsTotalText;
    Ref<WeeklyMissionTimerLabel> timerLabel;
    Ref<Button> closeButton, finishWeekButton, collectAllButton;
    Prefab<InfoPopup> infoPopupTemplate;
    Ref<Animator> animator, weekFinishedAnimator;
    Ref<SceneObject> clickBlocker, activeWeekView, finishedWeekView, finishedClaimableView, finishedClaimedView;
    Ref<Image> pointsIcon;
    Ref<ResourceUIAnimator> pointsFlyAnimator;
    Vec3 pointsIconPunchScale{0.1f};
    float pointsIconPunchDuration = 0.5f;
    float pointsCountUpDuration = 1;

    Ref<WeeklyMissions> _weeklyMissions;
    Ref<WeeklyMissionGoActionRouter> _goActionRouter;
    Ref<WeeklyMissionUIController> _uiController;
    Tween _pointsCountUpTween, _punchTween;
    bool _timeWasUpOnOpen = false;
    bool _closing = false;
    bool _sawEnd = false;
};

}  // namespace Kestrane
