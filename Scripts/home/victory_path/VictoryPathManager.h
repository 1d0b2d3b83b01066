#pragma once

#include "Scripts/foundation/helpers/DeviceClock.h"
#include "Scripts/home/victory_path/VictoryPathConfig.h"
#include "Scripts/home/victory_path/VictoryPathServices.h"

namespace Kestrane {

class RatingHelper;

/// The rules of the Victory Path. During a run, a win in the player's highest arena is a step and a defeat costs a heart; checkpoints
/// owe chests; out of hearts, the player revives or goes back to the last checkpoint. Every change is stored at once.
class VictoryPathManager : public Tracked {
public:
    static constexpr const char* RevivePlacement = "victoryPathRevive";

    Event<> StateChanged;
    Event<> MatchEnded;  ///< After every match, counted or not, once `LastOutcome` is set.

    /// A counting match that the last launch left open is lost here.
    VictoryPathManager(const VictoryPathConfig& config, IVictoryPathSchedule& schedule, IVictoryPathStore& store, IClock& clock,
                       IVictoryPathGems& gems);
    /// Follows the game's matches from now on.
    void Inject(Container& services);

    // Tuning

    bool IsEnabled() const { return _config.isEnabled; }
    int UnlockBattleCount() const { return _config.unlockBattleCount; }
    bool IsUnlocked(int finishedBattles) const { return finishedBattles >= UnlockBattleCount(); }
    int MaxHearts() const { return _config.maxHearts; }
    int CheckpointResetHearts() const { return _config.checkpointResetHearts; }
    int RvReviveHearts() const { return _config.rvReviveHearts; }
    int GemRevivePrice() const { return _config.gemRevivePrice; }
    bool IsGemReviveEnabled() const { return _config.gemReviveEnabled; }
    bool IsRvReviveEnabled() const { return _config.rvRevivesPerSegment != 0 && _config.rvReviveHearts > 0; }

    // The run

    /// Ends a run whose time is up and starts one that is due. Time alone changes nothing until this is called.
    void Refresh(int finishedBattles);
    VictoryPathPhase Phase() const;
    int RunId() const { return _state.runId; }
    bool IsFirstRun() const { return _state.isFirstRun; }
    DateTime RunStart() const { return DateTime(_state.runStartTicks); }
    DateTime RunEnd() const { return DateTime(_state.runEndTicks); }
    bool HasTimeLeft() const { return _state.inRun && RunNow() < RunEnd(); }
    TimeSpan TimeLeft() const { return HasTimeLeft() ? RunEnd() - RunNow() : TimeSpan::Zero(); }
    bool IsPlayable() const { return !_state.completed && HasTimeLeft(); }
    const VictoryPathTrack& Track() const { return FindTrack(_state.trackName); }
    int Step() const { return _state.step; }
    int Hearts() const { return _state.hearts; }
    int LastCheckpointStep() const { return Track().GetLastCheckpointStep(Step()); }
    int WinsToNextCheckpoint() const { return Track().GetWinsToNextCheckpoint(Step()); }

    // Its end, and the next one

    bool IsFinishedPending() const { return _state.finishedPending; }
    VictoryPathEndReason FinishedReason() const { return _state.finishedReason; }
    VictoryPathFinishedKind FinishedKind() const;
    /// The player has seen that the run is over. No new run starts before this.
    std::optional<VictoryPathEndReason> TryConsumeFinished();
    bool IsNextRunDue() const { return !_state.inRun && !IsFinishedPending() && TryGetUnusedWindow(); }
    bool HasRunScheduled() const { return _schedule.TryGetCurrent(Now()) || _schedule.TryGetNext(Now()); }
    std::optional<DateTime> TryGetNextRunStart() const;
    std::optional<TimeSpan> TryGetTimeUntilNextRun() const;

    // Matches

    void BeginMatch(int arena, int highestArena, const std::string& battleUuid);
    void ApplyMatch(bool won, const std::string& battleUuid);
    const VictoryPathMatchOutcome& LastOutcome() const { return _lastOutcome; }
    int LastMatchArena() const { return _lastMatchArena; }
    int LastMatchHighestArena() const { return _lastMatchHighestArena; }

    // Hearts. Each choice answers whether it was allowed; a video is the caller's to show first.

    bool IsOutOfHeartsPending() const { return IsPlayable() && _state.outOfHeartsPending; }
    bool IsExtraHeartOffered() const { return IsPlayable() && _config.extraHeartRvEnabled && Hearts() > 0 && Hearts() < MaxHearts(); }
    bool CanUseExtraHeart() const { return IsExtraHeartOffered() && !_state.extraHeartUsedInSegment; }
    bool HasRvReviveLeftInSegment() const;
    bool CanReviveWithRv() const { return IsOutOfHeartsPending() && IsRvReviveEnabled() && HasRvReviveLeftInSegment(); }
    bool IsRvReviveAvailable() const { return IsOutOfHeartsPending() && IsReviveVideoOnOffer(); }
    bool CanReviveWithGems() const { return IsOutOfHeartsPending() && IsGemReviveEnabled(); }
    bool UseExtraHeart();
    bool ReviveWithRv();
    bool TryReviveWithGems();
    bool ChooseBackToCheckpoint();

    // Chests

    const std::vector<int>& OwedChests() const { return _state.owedChests; }
    bool HasOwedChests() const { return !OwedChests().empty(); }
    bool IsCheckpointChestOpened(int checkpointIndex) const;
    bool TryTakeOwedChest(int checkpointIndex);
    std::optional<int> TryTakeOwedChest();  ///< The oldest.

    // What the player has seen

    bool IntroSeen() const { return _state.introSeen; }
    int ShownStep() const { return _state.shownStep; }
    int ShownHearts() const { return _state.shownHearts; }
    int StepToPlayFrom() const { return IsShownRun() ? std::min(ShownStep(), Step()) : Step(); }
    bool HasUnseenCheckpoint() const;
    bool HasUnseenResultOfTimedOutRun() const;
    bool HasUnseenChanges() const;
    void MarkIntroSeen();
    void MarkEventScreenShown();
    void MarkStepShown(int step);

private:
    friend class VictoryPathCheats;

    DateTime Now() const { return _clock.UtcNow(); }
    /// The run's own time, which never goes back: a clock set back must not give the run time that it has already spent.
    DateTime RunNow() const { return std::max(Now(), DateTime(_state.runSeenTicks)); }
    bool NoteRunSeen();  ///< Answers whether the run's time moved on.
    bool IsShownRun() const { return _state.shownRunId == RunId(); }
    bool IsReviveVideoOnOffer() const;
    const VictoryPathTrack& FindTrack(const std::string& name) const;
    std::optional<VictoryPathWindow> TryGetUnusedWindow() const;
    std::optional<VictoryPathWindow> TryGetFirstRunWindow() const;
    bool TryStartRun();
    bool TryEndRunByTimer();
    void ResolveInterruptedMatch();
    VictoryPathMatchOutcome EndMatch(bool won);
    VictoryPathMatchOutcome ApplyWin();
    VictoryPathMatchOutcome ApplyLoss();
    void ReachCheckpoint(int checkpointIndex);
    void ResetSegment();
    void SetCompleted(bool completed);
    void ResumeWith(int hearts);
    void SaveAndNotify();
    void ReportStart() const;
    void ReportBattle(const std::string& battleUuid, const char* result, bool counted) const;
    void ReportChoice(const char* choice, bool rvAvailable) const;

    const VictoryPathConfig& _config;
    IVictoryPathSchedule& _schedule;
    IVictoryPathStore& _store;
    IClock& _clock;
    IVictoryPathGems& _gems;
    Ref<RatingHelper> _ratingHelper;
    std::vector<VictoryPathTrack> _tracks;
    VictoryPathState _state;
    VictoryPathMatchOutcome _lastOutcome;
    int _lastMatchArena = 0, _lastMatchHighestArena = 0;
};

}  // namespace Kestrane
