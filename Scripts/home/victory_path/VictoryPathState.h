#pragma once

#include "Engine/core/DateTime.h"
#include "Engine/core/Fields.h"

namespace Kestrane {

KESTRANE_ENUM(VictoryPathPhase, NotStarted, Active, Completed, Waiting);
KESTRANE_ENUM(VictoryPathEndReason, None, Completed, Timer);
KESTRANE_ENUM(VictoryPathFinishedKind, None, Completed, NewRunStarted, WaitingForNextRun);

struct VictoryPathWindow {
    DateTime Start, End;  ///< The end is exclusive.

    bool Contains(DateTime time) const { return Start <= time && time < End; }
};

/// What one match did to the run. Nothing is set for a match that did not count.
struct VictoryPathMatchOutcome {
    bool Counted = false;
    bool Won = false;
    int StepAfter = 0;
    int HeartsAfter = 0;
    int CheckpointReached = 0;  ///< From 1; 0 for none.
    bool OutOfHearts = false;   ///< The last heart went while the run still had time.
    bool RunCompleted = false;
};

/// The stored record. A segment is the stretch between two checkpoints.
struct VictoryPathState {
    bool hasStartedFirstRun = false;
    int runId = 0;
    bool inRun = false;  ///< Stays set in a completed run, until its time is up.
    bool completed = false;
    bool isFirstRun = false;
    int64_t runStartTicks = 0, runEndTicks = 0;  ///< UTC.
    int64_t runSeenTicks = 0;  ///< UTC: the latest time at which the run was seen, so that a clock set back gives it no time.
    std::string trackName;
    int step = 0;
    int hearts = 0;
    int rvRevivesUsedInSegment = 0;
    bool extraHeartUsedInSegment = false;
    bool outOfHeartsPending = false;
    bool matchInProgress = false;  ///< Found set at launch, the player quit a match.
    int matchRunId = 0;
    std::string matchBattleUuid;
    bool introSeen = false;
    int shownRunId = 0, shownStep = 0, shownHearts = 0;  ///< What the map last showed.
    std::vector<int> owedChests;                         ///< Checkpoints, oldest first. They outlive their run.
    bool finishedPending = false;                        ///< The player has not yet been told that the run is over.
    VictoryPathEndReason finishedReason = VictoryPathEndReason::None;

    void Describe(Fields& fields) {
        fields("hasStartedFirstRun", hasStartedFirstRun)("runId", runId)("inRun", inRun)("completed", completed)("isFirstRun", isFirstRun);
        fields("runStartTicks", runStartTicks)("runEndTicks", runEndTicks)("runSeenTicks", runSeenTicks)("trackName", trackName);
        fields("step", step)("hearts", hearts);
        fields("rvRevivesUsedInSegment", rvRevivesUsedInSegment)("extraHeartUsedInSegment", extraHeartUsedInSegment);
        fields("outOfHeartsPending", outOfHeartsPending);
        fields("matchInProgress", matchInProgress)("matchRunId", matchRunId)("matchBattleUuid", matchBattleUuid);
        fields("introSeen", introSeen)("shownRunId", shownRunId)("shownStep", shownStep)("shownHearts", shownHearts);
        fields("owedChests", owedChests)("finishedPending", finishedPending)("finishedReason", finishedReason);
    }
};

}  // namespace Kestrane
