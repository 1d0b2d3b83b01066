#pragma once

#include <functional>
#include <optional>

#include "Engine/core/DateTime.h"
#include "Engine/core/Event.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/home/weekly_missions/WeeklyMissionConfig.h"
#include "Scripts/home/weekly_missions/WeeklyMissionState.h"

namespace Kestrane {

class IEventChests;
class LevelSelector;
class TabsManager;

/// Where a mission's GO button leads.
KESTRANE_ENUM(WeeklyMissionGoAction, None, StartMatch, ShowMainMenu, OpenGearScreen);

struct WeeklyMissionGoActionMap {
    static WeeklyMissionGoAction ToGoAction(WeeklyMissionGoalType goalType);
};

/// A mission as the screens see it.
struct ActiveMissionSnapshot {
    std::string Id;
    const MissionInfo* Info = nullptr;  ///< Null when the goal has no description.
    int Progress = 0;
    int Target = 0;
    MissionRowState State = MissionRowState::NotReached;
    WeeklyMissionGoalType GoalType = WeeklyMissionGoalType::LoginDays;
};

struct MilestoneSnapshot {
    WeeklyMissionMilestone Milestone;
    MissionRowState State = MissionRowState::NotReached;
};

/// The running week of missions. It starts once enough battles were played and lasts a configured time; after that nothing counts,
/// completed missions are claimed by themselves, and reached milestones stay collectible until the week is finished. Every change
/// is stored at once.
class WeeklyMissions final : public Tracked, public IWeeklyMissionProgress {
public:
    static constexpr std::string_view LastLoginDaySaveKey = "weeklyMissionLastLoginDay";
    static constexpr std::string_view ConcludedSaveKey = "weeklyMissionConcluded";
    static constexpr std::string_view WeeklyMissionIDSaveKey = "weeklyMissionIdCounter";
    static constexpr std::string_view WeeklyMissionChestSource = "weekly_mission";

    Event<> OnProgressReported;
    /// After the developer switch changed and after every week start.
    Event<> OnCheat;

    WeeklyMissions(const WeeklyMissionConfig& config, const MissionsDataLookup& missionsDataLookup, IEventChests& chests);

    // Queries

    bool IsFeatureEnabled() const { return _cheatEnabledOverride || _config.isEnabled; }
    bool HasActiveWeek() const { return IsFeatureEnabled() && _state.has_value(); }
    bool IsUnlocked() const;
    bool IsConcluded() const;
    TimeSpan GetTimeLeft() const;
    bool HasTimeLeft() const { return HasActiveWeek() && GetTimeLeft() > TimeSpan::Zero(); }
    bool AreAllMilestonesClaimed() const;
    bool HasCollectibleMilestones() const;
    bool HasClaimableMissions() const;
    bool HasFinishedWeekAwaitingClear() const { return HasActiveWeek() && (!HasTimeLeft() || AreAllMilestonesClaimed()); }
    bool ShouldAutoFinishWeek() const { return !HasTimeLeft() && !HasCollectibleMilestones(); }
    bool ShouldShowHomeScreenButton() const { return IsFeatureEnabled() && !IsConcluded() && (IsUnlocked() || _state); }
    bool IsMissionsHomeButtonConfigured() const { return IsFeatureEnabled() && !IsConcluded(); }
    bool IsMissionsProgressLocked() const { return !IsUnlocked() && !HasActiveWeek(); }
    int UnlockBattleCount() const { return _config.unlockBattleCount; }
    int GetPointsTotal() const { return HasActiveWeek() ? _state->pointsTotal : 0; }
    int GetPointsMilestoneMax() const;
    int GetTimeToCompleteSeconds() const;
    int GetMissionsClaimedCount() const;
    std::vector<ActiveMissionSnapshot> GetActiveMissions() const;
    std::vector<MilestoneSnapshot> GetMilestones() const;
    const WeeklyMissionEntry* GetEntryById(std::string_view id) const;
    const WeeklyMissionMilestone* GetMilestoneById(std::string_view id) const;
    int GetTargetCount(std::string_view id) const;
    int GetRewardCount(std::string_view id) const;
    const MissionInfo* GetMissionInfo(WeeklyMissionGoalType goalType) const { return _lookup.Find(goalType); }

    // Commands

    void ReportProgress(WeeklyMissionGoalType goalType, int amount) override;
    /// The home screen's bookkeeping, in this order, every time it shows.
    void EnsureWeekIfUnlocked();
    void AutoClaimCompletedMissions();
    void ReportLoginDay();
    void StartNewWeek();
    /// The points given; 0 when the mission was not claimable.
    int ClaimMission(std::string_view id);
    /// Nothing, with nothing changed, when the milestone is not collectible. The id is stored before its chest opens.
    std::optional<WeeklyMissionMilestone> ClaimMilestone(std::string_view id, std::function<void()> onFullyComplete);
    /// Opens every reached milestone chest, one after another.
    void ClaimAllRemainingMilestones(std::function<void()> onAllOpened);
    void FinishWeek();
    void EndWeek();

    // Developer commands

    bool CheatEnabled() const { return IsFeatureEnabled(); }
    void SetCheatEnabled(bool enabled);
    void CheatFastForwardWeek(float hours);
    void CheatSetMissionProgress(WeeklyMissionGoalType goalType, int progress);

private:
    void DeclareCheats();
    std::string DescribeWeek() const;
    void TryRestorePersistedSession();
    void Save() const;
    void OpenMilestone(const WeeklyMissionMilestone& milestone, std::function<void()> onFullyComplete);
    void OpenNextOf(std::shared_ptr<std::vector<WeeklyMissionMilestone>> milestones, size_t index, std::function<void()> onAllOpened);
    int ClaimRecord(MissionProgressRecord& record);
    int WeekId() const;
    int MilestonePosition(std::string_view id) const;

    const WeeklyMissionConfig& _config;
    const MissionsDataLookup& _lookup;
    IEventChests& _chests;
    std::optional<WeeklyMissionState> _state;
    bool _cheatEnabledOverride = false;
};

/// Carries out a mission's GO button.
class WeeklyMissionGoActionRouter : public Tracked {
public:
    static constexpr int GearTabIndex = 1;

    WeeklyMissionGoActionRouter(TabsManager& tabs, LevelSelector& levelSelector);

    /// Play does nothing on a locked arena.
    void Execute(WeeklyMissionGoAction action) const;

private:
    Ref<TabsManager> _tabs;
    Ref<LevelSelector> _levelSelector;
};

}  // namespace Kestrane
