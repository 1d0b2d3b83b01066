// The weekly missions' pop-up: the week's missions, its points total and its milestone chests.
#pragma once

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"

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
class WeeklyMissionUIController;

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

    void AttachUiController(WeeklyMissionUIController& controller);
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
