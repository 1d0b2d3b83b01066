// The analytics events of the league, the Victory Path and weekly missions.
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

namespace Kestrane {
namespace {

// Maps a goal to the text sent as `goal_type`. The texts are written out because several differ
// from the enumerators in more than case: LoginDays is sent as "comeback_days" and LevelUpItem as
// "level_up". Renaming an enumerator therefore leaves the reported value as it was.
std::string GetGoalTypeAnalyticsKey(WeeklyMissionGoalType goalType) {
    switch (goalType) {
        case WeeklyMissionGoalType::LoginDays: return "comeback_days";
        case WeeklyMissionGoalType::WinBattles: return "win_battles";
        case WeeklyMissionGoalType::PlayBattles: return "play_battles";
        case WeeklyMissionGoalType::OpenChests: return "open_chests";
        case WeeklyMissionGoalType::SpendCash: return "spend_cash";
        case WeeklyMissionGoalType::LevelUpItem: return "level_up";
        case WeeklyMissionGoalType::MergeItems: return "merge";
        case WeeklyMissionGoalType::WatchRewardedVideo: return "watch_reward_video";
    }
    // Reached by a goal type that has no case above. It is then reported under its enumerator's
    // name instead of a text in the style of the others, so a new goal needs its own case.
    return EnumName(goalType);
}

}  // namespace

// The caller works out the time left, in seconds. WithPlayer adds the mission numbers and the
// player's state as they are at the moment of sending, here and in the other events below.
void QVKAnalyticsHelper::HeadShotTournamentStarted(int hsTournamentId, int timeRemainingSeconds) {
    SendEvent("headShotTournamentStarted", WithPlayer({{"hs_tournament_id", hsTournamentId}, {"time_remaining", timeRemainingSeconds}}));
}

// The place is sent as passed, with no shift between counting from 0 and from 1, so the caller
// decides which it is.
void QVKAnalyticsHelper::HeadShotTournamentFinished(int hsTournamentId, int hsTournamentPlace, Text hsLeaderboardTop) {
    SendEvent("headShotTournamentFinished", WithPlayer({{"hs_tournament_id", hsTournamentId},
                                                        {"hs_tournament_place", hsTournamentPlace},
                                                        {"hs_leaderboard_top", hsLeaderboardTop}}));
}

// The start is a 64-bit number and has to stay one, since an int ends at 2147483647. The duration
// and the time left are separate values in seconds, and neither is derived from the other here.
// Most of the arguments are neighbouring ints, so a swapped pair would still compile and only show
// up as wrong data.
void QVKAnalyticsHelper::VictoryPathStarted(int vrRunId, int64_t runStartTs, int runDuration, int timeRemaining, int startHearts,
                                            int maxHearts, int stepsTotal, int checkpointsTotal) {
    SendEvent("victoryPathStarted", WithPlayer({{"vr_run_id", vrRunId},
                                                {"run_start_ts", runStartTs},
                                                {"run_duration", runDuration},
                                                {"time_remaining", timeRemaining},
                                                {"start_hearts", startHearts},
                                                {"max_hearts", maxHearts},
                                                {"steps_total", stepsTotal},
                                                {"checkpoints_total", checkpointsTotal}}));
}

// The result and `counted` travel separately, so a battle can be reported with its result and
// still be marked as not counting for the run. The battle's id comes from the caller and not from
// the shared blocks.
void QVKAnalyticsHelper::VictoryPathBattle(int vrRunId, Text battleUuid, Text result, bool counted, int step, int hearts) {
    SendEvent("victoryPathBattle", WithPlayer({{"vr_run_id", vrRunId},
                                               {"battle_uuid", battleUuid},
                                               {"result", result},
                                               {"counted", counted},
                                               {"step", step},
                                               {"hearts", hearts}}));
}

// `rv_available` is sent whatever the choice was, so a choice can be read together with what was
// on offer.
void QVKAnalyticsHelper::VictoryPathOutOfHearts(int vrRunId, int step, Text choice, bool rvAvailable) {
    SendEvent("victoryPathOutOfHearts",
              WithPlayer({{"vr_run_id", vrRunId}, {"step", step}, {"choice", choice}, {"rv_available", rvAvailable}}));
}

// Takes six ints in a row, which the compiler cannot tell apart. Check the order against the keys
// below when changing a call: the total of available points comes before the milestone maximum.
void QVKAnalyticsHelper::WeeklyMissionStarted(int weeklyMissionId, int timeRemainingSeconds, int missionsTotal, int milestonesTotal,
                                              int pointsAvailableTotal, int pointsMilestoneMax) {
    SendEvent("weeklyMissionStarted", WithPlayer({{"weekly_mission_id", weeklyMissionId},
                                                  {"time_remaining", timeRemainingSeconds},
                                                  {"missions_total", missionsTotal},
                                                  {"milestones_total", milestonesTotal},
                                                  {"points_available_total", pointsAvailableTotal},
                                                  {"points_milestone_max", pointsMilestoneMax}}));
}

// The event is named "weeklyMissionProgress", although the method speaks of a claim. A claimed
// goal of 5 won battles goes out with `goal_type` "win_battles" and `goal_quantity` 5.
void QVKAnalyticsHelper::WeeklyMissionClaimed(int weeklyMissionId, WeeklyMissionGoalType goalType, int goalQuantity, int missionPoints,
                                              int pointsTotal) {
    SendEvent("weeklyMissionProgress", WithPlayer({{"weekly_mission_id", weeklyMissionId},
                                                   {"goal_type", GetGoalTypeAnalyticsKey(goalType)},
                                                   {"goal_quantity", goalQuantity},
                                                   {"mission_points", missionPoints},
                                                   {"points_total", pointsTotal}}));
}

// The claimed count and the total of missions are both sent, so the event does not itself imply
// that every mission was claimed. The time to complete is in seconds and is measured by the
// caller.
void QVKAnalyticsHelper::WeeklyMissionCompleted(int weeklyMissionId, int timeToComplete, int milestonesTotal, int missionsClaimedCount,
                                                int missionsTotal, int pointsTotal, int pointsMilestoneMax) {
    SendEvent("weeklyMissionCompleted", WithPlayer({{"weekly_mission_id", weeklyMissionId},
                                                    {"time_to_complete", timeToComplete},
                                                    {"milestones_total", milestonesTotal},
                                                    {"missions_claimed_count", missionsClaimedCount},
                                                    {"missions_total", missionsTotal},
                                                    {"points_total", pointsTotal},
                                                    {"points_milestone_max", pointsMilestoneMax}}));
}

// Sent as "weeklyMissionMilestone". The index, the count of collected milestones and the top flag
// are all taken as given: nothing here derives one from another, so the caller has to keep them
// consistent.
void QVKAnalyticsHelper::WeeklyMissionMilestoneClaimed(int weeklyMissionId, int milestoneIndex, int milestonePointsRequired,
                                                       int pointsTotal, Text rewardType, int rewardQuantity, Text rewardId,
                                                       bool isTopMilestone, int milestonesCollectedCount) {
    SendEvent("weeklyMissionMilestone", WithPlayer({{"weekly_mission_id", weeklyMissionId},
                                                    {"milestone_index", milestoneIndex},
                                                    {"milestone_points_required", milestonePointsRequired},
                                                    {"points_total", pointsTotal},
                                                    {"reward_type", rewardType},
                                                    {"reward_quantity", rewardQuantity},
                                                    {"reward_id", rewardId},
                                                    {"is_top_milestone", isTopMilestone},
                                                    {"milestones_collected_count", milestonesCollectedCount}}));
}

}  // namespace Kestrane
