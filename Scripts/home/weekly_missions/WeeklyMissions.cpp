/*
 * Runs a timed week of missions: reported progress completes missions, claimed missions give
 * points, and the points total makes milestone chests collectible. The week lives in one optional
 * state, loaded in the constructor and stored again after changes; no state means no week.
 * Targets, rewards and milestones are looked up in the config by id. A mission's state is stored
 * and moves from NotReached through Claimable to Claimed, whereas a milestone's state is worked
 * out from the points and the claimed ids. An expired week stays until FinishWeek or EndWeek drops
 * it or StartNewWeek replaces it.
 */
#include "Scripts/home/weekly_missions/WeeklyMissions.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/events/EventChests.h"

namespace Kestrane {
namespace {

// Week times are absolute clock seconds, so a week keeps running out while the game is closed.
int64_t NowSeconds() { return WallClock::UnixSeconds(); }

// Compared only for equality with the stored login day, so the format must stay the same between
// runs.
std::string TodayText() { return WallClock::Today().ToString("yyyy-MM-dd"); }

}  // namespace

// The pointer leads into the lookup's own list and is null for a goal without an entry; the first
// match wins.
const MissionInfo* MissionsDataLookup::Find(WeeklyMissionGoalType goalType) const {
    const auto found = std::ranges::find(missions, goalType, &MissionInfo::goalType);
    return found == missions.end() ? nullptr : &*found;
}

void WeeklyMissionPersistence::Save(const WeeklyMissionState& state) { LocalStorage::SetJson(SaveKey, state); }

std::optional<WeeklyMissionState> WeeklyMissionPersistence::TryLoad() {
    // Blank text means there is no week, and testing it first keeps it away from the JSON reader.
    if (LocalStorage::GetString(SaveKey).empty()) return std::nullopt;
    return LocalStorage::GetJson<WeeklyMissionState>(SaveKey);
}

void WeeklyMissionPersistence::Delete() {
    if (LocalStorage::HasKey(SaveKey)) LocalStorage::DeleteKey(SaveKey);
}

// LoginDays has no case of its own and gets None, which Execute ignores.
WeeklyMissionGoAction WeeklyMissionGoActionMap::ToGoAction(WeeklyMissionGoalType goalType) {
    switch (goalType) {
        case WeeklyMissionGoalType::WinBattles:
        case WeeklyMissionGoalType::PlayBattles: return WeeklyMissionGoAction::StartMatch;
        case WeeklyMissionGoalType::OpenChests:
        case WeeklyMissionGoalType::WatchRewardedVideo: return WeeklyMissionGoAction::ShowMainMenu;
        case WeeklyMissionGoalType::SpendCash:
        case WeeklyMissionGoalType::LevelUpItem:
        case WeeklyMissionGoalType::MergeItems: return WeeklyMissionGoAction::OpenGearScreen;
        default: return WeeklyMissionGoAction::None;
    }
}

WeeklyMissionGoActionRouter::WeeklyMissionGoActionRouter(TabsManager& tabs, LevelSelector& levelSelector)
    : _tabs(&tabs), _levelSelector(&levelSelector) {}

void WeeklyMissionGoActionRouter::Execute(WeeklyMissionGoAction action) const {
    switch (action) {
        case WeeklyMissionGoAction::StartMatch:
            _tabs->ActivateDefaultTab();
            _levelSelector->OnStart();
            break;
        case WeeklyMissionGoAction::ShowMainMenu: _tabs->ActivateDefaultTab(); break;
        case WeeklyMissionGoAction::OpenGearScreen: _tabs->ActivateTab(GearTabIndex); break;
        default: break;
    }
}

WeeklyMissions::WeeklyMissions(const WeeklyMissionConfig& config, const MissionsDataLookup& missionsDataLookup, IEventChests& chests)
    : _config(config), _lookup(missionsDataLookup), _chests(chests) {
    // The stored week is restored before AdHelper gets this object, so progress reported from
    // there meets the loaded state. The config, lookup and chests are held by reference and must
    // outlive this object.
    TryRestorePersistedSession();
    AdHelper::SetWeeklyMissions(Ref<WeeklyMissions>(this));
    DeclareCheats();
}

void WeeklyMissions::TryRestorePersistedSession() { _state = WeeklyMissionPersistence::TryLoad(); }

void WeeklyMissions::Save() const {
    // Without a week this writes nothing and also removes nothing; dropping a stored week takes an
    // explicit Delete.
    if (_state) WeeklyMissionPersistence::Save(*_state);
}

// Queries

bool WeeklyMissions::IsUnlocked() const { return IsFeatureEnabled() && LocalStorage::GetLevel() >= _config.unlockBattleCount; }

// FinishWeek sets the flag when weeks don't repeat, and StartNewWeek clears it.
bool WeeklyMissions::IsConcluded() const { return LocalStorage::GetInt(ConcludedSaveKey) == 1; }

// Never negative: a week that ended 10 seconds ago gives zero, not -10. The feature switch is not
// looked at here; HasTimeLeft adds that check.
TimeSpan WeeklyMissions::GetTimeLeft() const {
    if (!_state) return TimeSpan::Zero();
    const int64_t left = _state->weekEndsAtUtc - NowSeconds();
    return left > 0 ? TimeSpan::FromSeconds(double(left)) : TimeSpan::Zero();
}

bool WeeklyMissions::AreAllMilestonesClaimed() const {
    // An empty milestone list must give false: all_of is true for an empty range, and
    // HasFinishedWeekAwaitingClear would then report a new week as finished.
    if (!HasActiveWeek() || _config.milestones.empty()) return false;
    return std::ranges::all_of(_config.milestones, [this](const WeeklyMissionMilestone& milestone) {
        return std::ranges::find(_state->claimedMilestoneIds, milestone.id) != _state->claimedMilestoneIds.end();
    });
}

bool WeeklyMissions::HasCollectibleMilestones() const {
    return std::ranges::any_of(GetMilestones(), [](const MilestoneSnapshot& m) { return m.State == MissionRowState::Claimable; });
}

bool WeeklyMissions::HasClaimableMissions() const {
    // HasActiveWeek has to come first, because _state may only be dereferenced when a week exists.
    return HasActiveWeek() && std::ranges::any_of(_state->missionProgress, [](const MissionProgressRecord& record) {
               return record.state == MissionRowState::Claimable;
           });
}

// Takes the highest threshold rather than the last one, so the order in the config doesn't matter
// here. Gives 0 without milestones.
int WeeklyMissions::GetPointsMilestoneMax() const {
    int highest = 0;
    for (const auto& milestone : _config.milestones) highest = std::max(highest, milestone.pointsThreshold);
    return highest;
}

// Counts from the start of the week up to now and isn't capped at the week's end.
int WeeklyMissions::GetTimeToCompleteSeconds() const { return _state ? static_cast<int>(NowSeconds() - _state->unlockTimestampUtc) : 0; }

int WeeklyMissions::GetMissionsClaimedCount() const {
    if (!_state) return 0;
    return static_cast<int>(std::ranges::count(_state->missionProgress, MissionRowState::Claimed, &MissionProgressRecord::state));
}

std::vector<ActiveMissionSnapshot> WeeklyMissions::GetActiveMissions() const {
    std::vector<ActiveMissionSnapshot> missions;
    if (!HasActiveWeek()) return missions;
    // Missions come in stored order. Info points into the lookup and is not a copy.
    for (const auto& record : _state->missionProgress) {
        missions.push_back({.Id = record.id,
                            .Info = GetMissionInfo(record.goalType),
                            .Progress = record.progress,
                            .Target = GetTargetCount(record.id),
                            .State = record.state,
                            .GoalType = record.goalType});
    }
    return missions;
}

std::vector<MilestoneSnapshot> WeeklyMissions::GetMilestones() const {
    std::vector<MilestoneSnapshot> milestones;
    if (!HasActiveWeek()) return milestones;
    for (const auto& milestone : _config.milestones) {
        const bool claimed = std::ranges::find(_state->claimedMilestoneIds, milestone.id) != _state->claimedMilestoneIds.end();
        // Claimed is tested before the points, or a collected chest would turn claimable again.
        // With 50 points, thresholds 30, 50 and 80 and only the first collected, the states are
        // Claimed, Claimable and NotReached.
        const auto state = claimed                                            ? MissionRowState::Claimed
                           : _state->pointsTotal >= milestone.pointsThreshold ? MissionRowState::Claimable
                                                                              : MissionRowState::NotReached;
        milestones.push_back({milestone, state});
    }
    return milestones;
}

const WeeklyMissionEntry* WeeklyMissions::GetEntryById(std::string_view id) const {
    const auto found = std::ranges::find(_config.activeGoalTypes, id, &WeeklyMissionEntry::id);
    return found == _config.activeGoalTypes.end() ? nullptr : &*found;
}

const WeeklyMissionMilestone* WeeklyMissions::GetMilestoneById(std::string_view id) const {
    const auto found = std::ranges::find(_config.milestones, id, &WeeklyMissionMilestone::id);
    return found == _config.milestones.end() ? nullptr : &*found;
}

// Targets and rewards aren't saved with the week, so a restored week uses the values of the
// current config. An id that is not in it counts as 0.
int WeeklyMissions::GetTargetCount(std::string_view id) const {
    const auto* entry = GetEntryById(id);
    return entry ? entry->count : 0;
}

int WeeklyMissions::GetRewardCount(std::string_view id) const {
    const auto* entry = GetEntryById(id);
    return entry ? entry->pointsReward : 0;
}

int WeeklyMissions::WeekId() const { return LocalStorage::GetInt(WeeklyMissionIDSaveKey); }

// Counts from 1 in config order, so the second milestone gives 2 and the last one gives the number
// of milestones, which OpenMilestone uses to recognise the final chest.
int WeeklyMissions::MilestonePosition(std::string_view id) const {
    const auto found = std::ranges::find(_config.milestones, id, &WeeklyMissionMilestone::id);
    return static_cast<int>(found - _config.milestones.begin()) + 1;
}

// Progress

void WeeklyMissions::ReportProgress(WeeklyMissionGoalType goalType, int amount) {
    // Progress counts only while time is left, so an expired week that is still waiting to be
    // finished stays as it was.
    if (!HasActiveWeek() || amount <= 0 || !HasTimeLeft()) return;
    bool changed = false;
    for (auto& record : _state->missionProgress) {
        // Several missions may share a goal type, and each open one gets the full amount.
        // Claimable and Claimed records are passed over, so a late report can't reopen them.
        if (record.goalType != goalType || record.state != MissionRowState::NotReached) continue;
        const int target = GetTargetCount(record.id);
        // Adds in 64 bits so that a large amount can't overflow, then caps at the target. Progress
        // 3 plus 5 with target 7 gives 7, and the mission becomes Claimable.
        record.progress = static_cast<int>(std::min<int64_t>(int64_t(record.progress) + amount, target));
        if (record.progress >= target) record.state = MissionRowState::Claimable;
        changed = true;
    }
    if (!changed) return;
    Save();
    Log::Info(Format("WeeklyMissions: ReportProgress({0}, {1}) => saved new progress.", goalType, amount));
    // Raised after Save, so listeners see progress that has already been stored.
    OnProgressReported();
}

void WeeklyMissions::ReportLoginDay() {
    // Checked before the day is stored; otherwise a login without a running week would use up the
    // day, and a week started later that day couldn't count it.
    if (!HasTimeLeft()) return;
    const std::string today = TodayText();
    if (LocalStorage::GetString(LastLoginDaySaveKey) == today) return;
    LocalStorage::SetString(LastLoginDaySaveKey, today);
    ReportProgress(WeeklyMissionGoalType::LoginDays, 1);
}

// The week

void WeeklyMissions::EnsureWeekIfUnlocked() {
    // An expired week still counts as active, so no new one starts until the old one has been
    // removed.
    if (HasActiveWeek() || !IsUnlocked()) return;
    // A concluded week blocks another one unless the config repeats weeks.
    if (IsConcluded() && !_config.isRepeating) return;
    StartNewWeek();
}

void WeeklyMissions::StartNewWeek() {
    if (!IsFeatureEnabled()) return;
    LocalStorage::SetInt(ConcludedSaveKey, 0);

    const int64_t now = NowSeconds();
    WeeklyMissionState week{.unlockTimestampUtc = now, .weekEndsAtUtc = now + _config.durationSeconds};
    // Each record takes only the id and goal type from the config; progress and state start at
    // their defaults.
    for (const auto& entry : _config.activeGoalTypes) week.missionProgress.push_back({entry.id, entry.goalType});
    _state = std::move(week);
    Save();

    // The stored day may come from the week before. Deleting it lets today count for the new week
    // too, and _state must already hold that week because ReportLoginDay checks the time left.
    LocalStorage::DeleteKey(LastLoginDaySaveKey);
    ReportLoginDay();

    // The id is a saved counter raised with each week started, so later analytics events can be
    // matched to their week.
    const int id = WeekId() + 1;
    LocalStorage::SetInt(WeeklyMissionIDSaveKey, id);
    int pointsAvailable = 0;
    for (const auto& entry : _config.activeGoalTypes) pointsAvailable += entry.pointsReward;
    QVKAnalyticsHelper::Instance()->WeeklyMissionStarted(id, _config.durationSeconds, int(_config.activeGoalTypes.size()),
                                                         int(_config.milestones.size()), pointsAvailable, GetPointsMilestoneMax());
    OnCheat();
}

// Shared by the single and the automatic claim. It doesn't save, so the caller must, and it
// expects an active week and a Claimable record. The points are added first, so the event carries
// the new total: 40 plus a reward of 10 is sent as 50.
int WeeklyMissions::ClaimRecord(MissionProgressRecord& record) {
    record.state = MissionRowState::Claimed;
    const int points = GetRewardCount(record.id);
    _state->pointsTotal += points;
    QVKAnalyticsHelper::Instance()->WeeklyMissionClaimed(WeekId(), record.goalType, GetTargetCount(record.id), points, _state->pointsTotal);
    return points;
}

int WeeklyMissions::ClaimMission(std::string_view id) {
    if (!HasActiveWeek()) return 0;
    const auto found = std::ranges::find_if(_state->missionProgress, [id](const MissionProgressRecord& record) {
        // The state is part of the search, so a second tap on a claimed mission finds nothing and
        // gives no points again.
        return record.id == id && record.state == MissionRowState::Claimable;
    });
    if (found == _state->missionProgress.end()) return 0;
    const int points = ClaimRecord(*found);
    Save();
    return points;
}

void WeeklyMissions::AutoClaimCompletedMissions() {
    // Acts only once time is up; until then claiming is left to the player. The points added here
    // can still make milestones collectible.
    if (!HasActiveWeek() || HasTimeLeft()) return;
    bool changed = false;
    for (auto& record : _state->missionProgress) {
        if (record.state != MissionRowState::Claimable) continue;
        ClaimRecord(record);
        changed = true;
    }
    // One save covers all the records claimed in the loop.
    if (changed) Save();
}

std::optional<WeeklyMissionMilestone> WeeklyMissions::ClaimMilestone(std::string_view id, std::function<void()> onFullyComplete) {
    if (!HasActiveWeek()) return std::nullopt;
    const auto* milestone = GetMilestoneById(id);
    if (!milestone || std::ranges::find(_state->claimedMilestoneIds, id) != _state->claimedMilestoneIds.end()) return std::nullopt;
    if (_state->pointsTotal < milestone->pointsThreshold) return std::nullopt;
    // Works on a copy, which is also what the caller gets back.
    WeeklyMissionMilestone claimed = *milestone;
    OpenMilestone(claimed, std::move(onFullyComplete));
    return claimed;
}

// Doesn't check whether the milestone is reached or already claimed; ClaimMilestone and
// ClaimAllRemainingMilestones do that beforehand.
void WeeklyMissions::OpenMilestone(const WeeklyMissionMilestone& milestone, std::function<void()> onFullyComplete) {
    _state->claimedMilestoneIds.push_back(milestone.id);
    // Stored before the chest opens, so a game closed during the opening can't offer the same
    // chest again.
    Save();

    // The id was added above, so the count includes this chest.
    const int claimedCount = static_cast<int>(_state->claimedMilestoneIds.size());
    const int position = MilestonePosition(milestone.id);
    const int milestoneCount = static_cast<int>(_config.milestones.size());
    auto& analytics = *QVKAnalyticsHelper::Instance();
    analytics.WeeklyMissionMilestoneClaimed(WeekId(), position, milestone.pointsThreshold, _state->pointsTotal, milestone.chestType, 1,
                                            milestone.chestType, position == milestoneCount, claimedCount);
    // Looks at all claimed ids, not at the position, so completion is also noticed when the last
    // threshold was collected before an earlier one.
    if (AreAllMilestonesClaimed()) {
        analytics.WeeklyMissionCompleted(WeekId(), GetTimeToCompleteSeconds(), milestoneCount, GetMissionsClaimedCount(),
                                         int(_config.activeGoalTypes.size()), _state->pointsTotal, GetPointsMilestoneMax());
    }
    _chests.OpenChests(milestone.chestType, 1, WeeklyMissionChestSource, std::move(onFullyComplete));
}

void WeeklyMissions::ClaimAllRemainingMilestones(std::function<void()> onAllOpened) {
    auto reached = std::make_shared<std::vector<WeeklyMissionMilestone>>();
    // The list is fixed here, before any chest opens, and shared by the steps of the chain.
    for (const auto& snapshot : GetMilestones()) {
        if (snapshot.State == MissionRowState::Claimable) reached->push_back(snapshot.Milestone);
    }
    OpenNextOf(std::move(reached), 0, std::move(onAllOpened));
}

void WeeklyMissions::OpenNextOf(std::shared_ptr<std::vector<WeeklyMissionMilestone>> milestones, size_t index,
                                std::function<void()> onAllOpened) {
    // The end of the list and a week dropped in the meantime both finish the chain with the
    // callback. An empty list calls it at once.
    if (index >= milestones->size() || !_state) {
        if (onAllOpened) onAllOpened();
        return;
    }
    const WeeklyMissionMilestone milestone = (*milestones)[index];
    // The next chest starts only from the completion callback of the one before. If `alive` tests
    // false, the chain stops there without calling onAllOpened.
    OpenMilestone(milestone, [this, alive = Ref<WeeklyMissions>(this), milestones, index, onAllOpened] {
        if (alive) OpenNextOf(milestones, index + 1, onAllOpened);
    });
}

// Claims nothing itself, so uncollected chests are lost with the state. A repeating config rolls
// straight over into a new week; otherwise the concluded flag keeps EnsureWeekIfUnlocked from
// starting one.
void WeeklyMissions::FinishWeek() {
    if (!HasActiveWeek()) return;
    const bool repeating = _config.isRepeating;
    _state.reset();
    WeeklyMissionPersistence::Delete();
    if (repeating) {
        StartNewWeek();
    } else {
        LocalStorage::SetInt(ConcludedSaveKey, 1);
    }
}

// Unlike FinishWeek, this starts no week and leaves the concluded flag alone, so
// EnsureWeekIfUnlocked may start a new week later.
void WeeklyMissions::EndWeek() {
    _state.reset();
    WeeklyMissionPersistence::Delete();
}

// Developer commands

void WeeklyMissions::DeclareCheats() {
    Cheats(this, CheatSource::WeeklyMissions, "Feature Toggles")
        .Toggle(
            "Weekly Missions", [this] { return CheatEnabled(); }, [this](bool on) { SetCheatEnabled(on); })
        .Tab("WeeklyMissions")
        .Info("Week", [this] { return DescribeWeek(); })
        .Command("Restart Week", [this] { StartNewWeek(); })
        .Command<float>("Forward (hours)", "hours", [this](float hours) { CheatFastForwardWeek(hours); })
        .Command<WeeklyMissionGoalType, int>("Set Progress", "progress",
                                             [this](WeeklyMissionGoalType goal, int progress) { CheatSetMissionProgress(goal, progress); });
}

std::string WeeklyMissions::DescribeWeek() const {
    if (!HasActiveWeek()) return IsConcluded() ? "concluded" : "none";
    return Format(R"({0} points, {1} claimable, left {2:d\.hh\:mm\:ss})", GetPointsTotal(), HasClaimableMissions() ? "some" : "none",
                  GetTimeLeft());
}

void WeeklyMissions::SetCheatEnabled(bool enabled) {
    // Kept in memory only, so the next run begins with the config's setting again.
    _cheatEnabledOverride = enabled;
    OnCheat();
}

void WeeklyMissions::CheatFastForwardWeek(float hours) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // hours.
    if (!HasActiveWeek() || !(hours > 0)) return;
    // Moves the end closer instead of changing the clock: 1.5 hours takes off 5400 seconds.
    _state->weekEndsAtUtc -= static_cast<int64_t>(double(hours) * 3600);
    Save();
}

void WeeklyMissions::CheatSetMissionProgress(WeeklyMissionGoalType goalType, int progress) {
    if (!HasActiveWeek() || progress < 0) return;
    bool matched = false;
    for (auto& record : _state->missionProgress) {
        if (record.goalType != goalType) continue;
        const int target = GetTargetCount(record.id);
        record.progress = std::min(progress, target);
        // Sets the state in both directions, so a value below the target makes a completed mission
        // open again.
        record.state = record.progress >= target ? MissionRowState::Claimable : MissionRowState::NotReached;
        matched = true;
    }
    if (matched) Save();
}

}  // namespace Kestrane
