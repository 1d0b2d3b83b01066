/*
 * Moves one saved state through its life: Refresh ends and starts runs by the clock, BeginMatch
 * opens a match, and EndMatch closes it as a step forward or a lost heart. The heart choices get a
 * run going again at zero hearts, and chests stay in a list of owed ones until they are taken. A
 * second set of values records what the player was last shown, so the screens can tell what is
 * still unseen. Changes are stored first and then announced through StateChanged; a mere advance
 * of the run's clock is stored silently.
 */
#include "Scripts/home/victory_path/VictoryPathManager.h"

#include <algorithm>

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/rating/RatingHelper.h"

namespace Kestrane {

// With nothing stored, the default state is used. The tracks and the state must both be in place
// before the interrupted match is resolved, as a loss reads the run, its hearts and its deadline.
VictoryPathManager::VictoryPathManager(const VictoryPathConfig& config, IVictoryPathSchedule& schedule, IVictoryPathStore& store,
                                       IClock& clock, IVictoryPathGems& gems)
    : _config(config),
      _schedule(schedule),
      _store(store),
      _clock(clock),
      _gems(gems),
      _tracks(config.BuildTracks()),
      _state(store.Load().value_or(VictoryPathState{})) {
    ResolveInterruptedMatch();
}

void VictoryPathManager::Inject(Container& services) {
    services(_ratingHelper);
    GameManager& game = services.Get<GameManager>();
    game.OnMatchStarted.Subscribe(this, [this] {
        const MatchInfo& match = MatchInfo::Current();
        BeginMatch(match.SelectedLeague, _ratingHelper->CurrentLeague(), match.BattleUuid);
    });
    game.OnVictory.Subscribe(this, [this] { ApplyMatch(true, MatchInfo::Current().BattleUuid); });
    game.OnDefeat.Subscribe(this, [this] { ApplyMatch(false, MatchInfo::Current().BattleUuid); });
}

// Runs

void VictoryPathManager::Refresh(int finishedBattles) {
    // While the feature is off, a run is left as it stands: not even its deadline ends it.
    if (!IsEnabled()) return;
    const bool seen = NoteRunSeen();
    // Ending comes before starting, so a completed run whose finish was already consumed can give
    // way to a new run in one call. A run that times out uncompleted raises finishedPending, which
    // holds the next run back until TryConsumeFinished.
    const bool ended = TryEndRunByTimer();
    const bool started = !_state.inRun && !IsFinishedPending() && IsUnlocked(finishedBattles) && TryStartRun();
    if (ended || started)
        SaveAndNotify();
    else if (seen)
        _store.Save(_state);
    if (started) ReportStart();
}

// Raises the run's high-water mark of time; the caller must save. If the mark is 12:00 and the
// clock is set back to 11:00, nothing changes and RunNow stays at 12:00 until the clock passes it.
bool VictoryPathManager::NoteRunSeen() {
    if (!_state.inRun || Now() <= DateTime(_state.runSeenTicks)) return false;
    _state.runSeenTicks = Now().Ticks();
    return true;
}

bool VictoryPathManager::TryEndRunByTimer() {
    // An open match keeps an expired run alive, so its result can still count; the first Refresh
    // after the match ends the run.
    if (!_state.inRun || _state.matchInProgress || HasTimeLeft()) return false;
    // IsRvReviveAvailable would answer false here because the run is no longer playable, so the
    // video offer is asked for directly.
    if (_state.outOfHeartsPending) ReportChoice("timeout", IsReviveVideoOnOffer());
    _state.inRun = _state.outOfHeartsPending = false;
    // A completed run already raised its finish in SetCompleted, and the player may have consumed
    // it; raising it again would announce the end twice.
    if (!_state.completed) {
        _state.finishedPending = true;
        _state.finishedReason = VictoryPathEndReason::Timer;
    }
    return true;
}

bool VictoryPathManager::TryStartRun() {
    const auto window = _state.hasStartedFirstRun ? TryGetUnusedWindow() : TryGetFirstRunWindow();
    if (!window) return false;
    // The resolved name is stored, so a later change of the configured track does not move a run
    // already under way while its track still exists.
    _state.trackName = FindTrack(_config.track).Name();
    // Must be read before the next line sets hasStartedFirstRun, or no run would count as the
    // first. Owed chests are not touched here and carry over into the new run.
    _state.isFirstRun = !_state.hasStartedFirstRun;
    _state.hasStartedFirstRun = _state.inRun = true;
    _state.completed = _state.outOfHeartsPending = false;
    _state.shownRunId = ++_state.runId;
    _state.runStartTicks = window->Start.Ticks();
    _state.runEndTicks = window->End.Ticks();
    _state.runSeenTicks = Now().Ticks();
    _state.shownStep = _state.step = 0;
    _state.shownHearts = _state.hearts = _config.startHearts;
    ResetSegment();
    return true;
}

// A window is used up when it ends no later than the last run did. If a first run was stretched to
// day 20, the scheduled window of days 12 to 20 is not offered again.
std::optional<VictoryPathWindow> VictoryPathManager::TryGetUnusedWindow() const {
    const auto current = _schedule.TryGetCurrent(Now());
    return current && current->End > RunEnd() ? current : std::nullopt;
}

// The first run starts now instead of at a window's start. With minFirstRunSeconds at 3600 and
// 1800 seconds left in the current window, it runs on to the end of the next one, across any gap;
// without a next window it takes what is left.
std::optional<VictoryPathWindow> VictoryPathManager::TryGetFirstRunWindow() const {
    const DateTime now = Now();
    const auto current = _schedule.TryGetCurrent(now), next = _schedule.TryGetNext(now);
    if (current && (!next || (current->End - now).TotalSeconds() >= _config.minFirstRunSeconds))
        return VictoryPathWindow{now, current->End};
    if (next) return VictoryPathWindow{now, next->End};
    return std::nullopt;
}

const VictoryPathTrack& VictoryPathManager::FindTrack(const std::string& name) const {
    const auto found = std::ranges::find(_tracks, name, &VictoryPathTrack::Name);
    if (found != _tracks.end()) return *found;
    // At least one track must exist, as at() throws on an empty list.
    const VictoryPathTrack& first = _tracks.at(0);
    if (!name.empty()) Log::Warning("[VictoryPath] Unknown track '" + name + "', using '" + first.Name() + "'");
    return first;
}

// Does not look at the clock: an expired run stays Active or Completed until Refresh ends it.
// EndMatch relies on this.
VictoryPathPhase VictoryPathManager::Phase() const {
    if (!_state.hasStartedFirstRun) return VictoryPathPhase::NotStarted;
    if (!_state.inRun) return VictoryPathPhase::Waiting;
    return _state.completed ? VictoryPathPhase::Completed : VictoryPathPhase::Active;
}

VictoryPathFinishedKind VictoryPathManager::FinishedKind() const {
    if (!IsFinishedPending()) return VictoryPathFinishedKind::None;
    if (FinishedReason() == VictoryPathEndReason::Completed) return VictoryPathFinishedKind::Completed;
    // NewRunStarted means that an unused window is open; the run itself starts in Refresh, after
    // the finish is consumed.
    return TryGetUnusedWindow() ? VictoryPathFinishedKind::NewRunStarted : VictoryPathFinishedKind::WaitingForNextRun;
}

std::optional<VictoryPathEndReason> VictoryPathManager::TryConsumeFinished() {
    if (!IsFinishedPending()) return std::nullopt;
    const VictoryPathEndReason reason = std::exchange(_state.finishedReason, VictoryPathEndReason::None);
    _state.finishedPending = false;
    SaveAndNotify();
    return reason;
}

std::optional<DateTime> VictoryPathManager::TryGetNextRunStart() const {
    const auto next = _schedule.TryGetNext(Now());
    return next ? std::optional(next->Start) : std::nullopt;
}

std::optional<TimeSpan> VictoryPathManager::TryGetTimeUntilNextRun() const {
    const auto start = TryGetNextRunStart();
    return start ? std::optional(*start - Now()) : std::nullopt;
}

// Matches

void VictoryPathManager::BeginMatch(int arena, int highestArena, const std::string& battleUuid) {
    // Kept for every match, including those that do not count.
    _lastMatchArena = arena;
    _lastMatchHighestArena = highestArena;
    if (arena != highestArena || !IsEnabled() || !IsPlayable()) return;
    NoteRunSeen();
    // Saved before the match is played, so that the next launch can find it if the app closes
    // midway. The run id ties the result to this run.
    _state.matchInProgress = true;
    _state.matchRunId = RunId();
    _state.matchBattleUuid = battleUuid;
    _store.Save(_state);
}

void VictoryPathManager::ApplyMatch(bool won, const std::string& battleUuid) {
    // EndMatch fires StateChanged before this assignment, so its listeners still see the previous
    // outcome; MatchEnded is the event for reading LastOutcome.
    _lastOutcome = EndMatch(won);
    ReportBattle(battleUuid, won ? "win" : "loss", _lastOutcome.Counted);
    MatchEnded();
}

void VictoryPathManager::ResolveInterruptedMatch() {
    if (!_state.matchInProgress) return;
    // If the run's time ran out meanwhile, the match is dropped without costing a heart.
    if (_state.matchRunId != RunId() || !IsPlayable()) {
        _state.matchInProgress = false;
        _store.Save(_state);
        return;
    }
    // Clears the flag and saves at once, so a further launch does not charge the same match again.
    EndMatch(false);
    // The event's shared parameters come from services that are not ready yet.
    Tween::Delay(this, 0, [this, battleUuid = _state.matchBattleUuid] { ReportBattle(battleUuid, "quit", true); }).SetUnscaled();
}

VictoryPathMatchOutcome VictoryPathManager::EndMatch(bool won) {
    // Clearing the flag as it is read makes a second result for the same match come back
    // uncounted.
    if (!std::exchange(_state.matchInProgress, false)) return {};
    if (Phase() != VictoryPathPhase::Active || _state.matchRunId != RunId()) {
        _store.Save(_state);
        return {};
    }
    const VictoryPathMatchOutcome outcome = won ? ApplyWin() : ApplyLoss();
    SaveAndNotify();
    return outcome;
}

VictoryPathMatchOutcome VictoryPathManager::ApplyWin() {
    const VictoryPathTrack& track = Track();
    // The checkpoint is handled before completion, so a last step that is also a checkpoint both
    // owes its chest and completes the run. HeartsAfter therefore includes the refill.
    const int checkpoint = track.GetCheckpointIndexAtStep(++_state.step);
    if (checkpoint > 0) ReachCheckpoint(checkpoint);
    if (Step() >= track.StepCount()) SetCompleted(true);
    return {.Counted = true,
            .Won = true,
            .StepAfter = Step(),
            .HeartsAfter = Hearts(),
            .CheckpointReached = checkpoint,
            .RunCompleted = _state.completed};
}

VictoryPathMatchOutcome VictoryPathManager::ApplyLoss() {
    _state.hearts = std::max(Hearts() - 1, 0);
    // A last heart lost after the deadline offers no revive; the run is left for Refresh to end.
    _state.outOfHeartsPending = Hearts() == 0 && HasTimeLeft();
    return {.Counted = true, .StepAfter = Step(), .HeartsAfter = Hearts(), .OutOfHearts = _state.outOfHeartsPending};
}

void VictoryPathManager::ReachCheckpoint(int checkpointIndex) {
    // Refills up to a level and takes nothing away: with a refill of 3, 1 heart becomes 3 and 5
    // stay 5.
    _state.hearts = std::max(Hearts(), _config.checkpointRefillHearts);
    _state.owedChests.push_back(checkpointIndex);
    ResetSegment();
}

void VictoryPathManager::ResetSegment() {
    _state.rvRevivesUsedInSegment = 0;
    _state.extraHeartUsedInSegment = false;
}

void VictoryPathManager::SetCompleted(bool completed) {
    // The run stays inRun after completion, until its time is up, so the finish can be consumed
    // while the phase is still Completed.
    _state.completed = _state.finishedPending = completed;
    _state.finishedReason = completed ? VictoryPathEndReason::Completed : VictoryPathEndReason::None;
}

// Hearts

bool VictoryPathManager::HasRvReviveLeftInSegment() const {
    // A negative limit means no limit. With a limit of 2, the revives at counts 0 and 1 pass and
    // the third is refused.
    return _config.rvRevivesPerSegment < 0 || _state.rvRevivesUsedInSegment < _config.rvRevivesPerSegment;
}

bool VictoryPathManager::IsReviveVideoOnOffer() const {
    return IsRvReviveEnabled() && HasRvReviveLeftInSegment() && AdHelper::IsRewardReady(RevivePlacement);
}

bool VictoryPathManager::UseExtraHeart() {
    if (!CanUseExtraHeart()) return false;
    _state.extraHeartUsedInSegment = true;
    ++_state.hearts;
    SaveAndNotify();
    return true;
}

bool VictoryPathManager::ReviveWithRv() {
    // Does not ask whether an ad is ready: the caller has shown the video by now, and another need
    // not be loaded.
    if (!CanReviveWithRv()) return false;
    ReportChoice("rv", true);
    ++_state.rvRevivesUsedInSegment;
    ResumeWith(RvReviveHearts());
    return true;
}

bool VictoryPathManager::TryReviveWithGems() {
    const bool rvAvailable = IsRvReviveAvailable();
    // Spending is tried last, so gems are taken only when the revive is allowed.
    if (!CanReviveWithGems() || !_gems.TrySpend(GemRevivePrice())) return false;
    ReportChoice("gems", rvAvailable);
    ResumeWith(MaxHearts());
    return true;
}

bool VictoryPathManager::ChooseBackToCheckpoint() {
    if (!IsOutOfHeartsPending()) return false;
    // Reported before the step moves back, so the event carries the step where the hearts ran out.
    // The segment's counters are not reset: revives already used stay used.
    ReportChoice("checkpoint", IsRvReviveAvailable());
    _state.step = LastCheckpointStep();
    ResumeWith(CheckpointResetHearts());
    return true;
}

void VictoryPathManager::ResumeWith(int hearts) {
    _state.outOfHeartsPending = false;
    _state.hearts = hearts;
    SaveAndNotify();
}

// Chests

bool VictoryPathManager::IsCheckpointChestOpened(int checkpointIndex) const {
    // Reached and no longer owed. With two checkpoints reached and chest 2 owed, 1 is opened while
    // 2 and 3 are not.
    return checkpointIndex <= Track().GetReachedCheckpointCount(Step()) && std::ranges::count(OwedChests(), checkpointIndex) == 0;
}

bool VictoryPathManager::TryTakeOwedChest(int checkpointIndex) {
    const auto found = std::ranges::find(_state.owedChests, checkpointIndex);
    if (found == _state.owedChests.end()) return false;
    // Removes one entry only; an index owed twice, say from two runs, takes two calls.
    _state.owedChests.erase(found);
    SaveAndNotify();
    return true;
}

std::optional<int> VictoryPathManager::TryTakeOwedChest() {
    if (!HasOwedChests()) return std::nullopt;
    const int oldest = OwedChests().front();
    TryTakeOwedChest(oldest);
    return oldest;
}

// What the player has seen

bool VictoryPathManager::HasUnseenCheckpoint() const {
    // Steps alone do not count: with a checkpoint at step 5, going from shown step 3 to 4 gives
    // false, and to 5 gives true.
    return IsShownRun() && Track().GetReachedCheckpointCount(ShownStep()) < Track().GetReachedCheckpointCount(Step());
}

bool VictoryPathManager::HasUnseenResultOfTimedOutRun() const {
    const bool timedOut = !_state.inRun && IsFinishedPending() && FinishedReason() == VictoryPathEndReason::Timer;
    return timedOut && IsShownRun() && (ShownStep() != Step() || ShownHearts() != Hearts());
}

bool VictoryPathManager::HasUnseenChanges() const {
    return IsOutOfHeartsPending() || HasUnseenCheckpoint() || HasUnseenResultOfTimedOutRun() || HasOwedChests();
}

void VictoryPathManager::MarkIntroSeen() {
    _state.introSeen = true;
    SaveAndNotify();
}

void VictoryPathManager::MarkEventScreenShown() {
    // Set first because MarkStepShown does the saving for both values.
    _state.shownHearts = Hearts();
    MarkStepShown(Step());
}

void VictoryPathManager::MarkStepShown(int step) {
    _state.shownRunId = RunId();
    // Capped at the current step, which may have moved back to a checkpoint since the caller read
    // it.
    _state.shownStep = std::min(step, Step());
    SaveAndNotify();
}

// Saving and reporting

void VictoryPathManager::SaveAndNotify() {
    _store.Save(_state);
    StateChanged();
}

void VictoryPathManager::ReportStart() const {
    // Length and time left differ when a run joins a window late: 4 days into a 10-day window they
    // are 864000 and 518400 seconds.
    QVKAnalyticsHelper::Instance()->VictoryPathStarted(RunId(), RunStart().ToUnixSeconds(), int((RunEnd() - RunStart()).TotalSeconds()),
                                                       int(TimeLeft().TotalSeconds()), Hearts(), MaxHearts(), Track().StepCount(),
                                                       Track().CheckpointCount());
}

void VictoryPathManager::ReportBattle(const std::string& battleUuid, const char* result, bool counted) const {
    // A counted match is reported even if time ran out during it; an uncounted one only while the
    // run has time left.
    if (!IsEnabled() || !(counted || HasTimeLeft())) return;
    QVKAnalyticsHelper::Instance()->VictoryPathBattle(RunId(), battleUuid, result, counted, Step(), Hearts());
}

void VictoryPathManager::ReportChoice(const char* choice, bool rvAvailable) const {
    QVKAnalyticsHelper::Instance()->VictoryPathOutOfHearts(RunId(), Step(), choice, rvAvailable);
}

}  // namespace Kestrane
