/*
 * Tests a week of missions from its start at the unlock to its end and the start of the next.
 * Reported progress completes missions, claiming them adds points, points make milestones
 * claimable, and claiming a milestone opens a chest. The fixture supplies a small configuration
 * and a chest opener that holds back each completion callback, so a test decides when a chest
 * counts as collected. Rebuilding the missions object over the same local storage plays a
 * relaunch, and moving the wall clock ends days and weeks.
 */
#include "Engine/core/Strings.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/events/EventChests.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

/// Keeps each opening until the test collects it.
struct ChestLog : IEventChests {
    struct Opening {
        std::string chest;
        std::string source;
        std::function<void()> done;
    };
    std::vector<Opening> openings;

    void OpenChests(std::string_view chestId, int count, std::string_view source, std::function<void()> onDone) override {
        // A milestone here names a single chest, so another count fails the test.
        EXPECT_EQ(count, 1);
        openings.push_back({std::string(chestId), std::string(source), std::move(onDone)});
    }
    void OpenChests(CurrencyType, int, std::string_view, std::function<void()>) override { ADD_FAILURE() << "missions name chests"; }
    void CollectNext() {
        // The callback is moved out and the index advanced before the call, because opening the
        // next chest from inside it appends to openings and may reallocate the vector. at() throws
        // when no opening is left to collect.
        auto done = std::move(openings.at(collected++).done);
        if (done) done();
    }
    size_t collected = 0;
};

using Goal = WeeklyMissionGoalType;
using State = MissionRowState;

class WeeklyMissionsTest : public GameTest {
protected:
    WeeklyMissionsTest() {
        config.unlockBattleCount = 25;
        // Each entry holds an id, a goal, a target and points. Two missions share WinBattles so
        // that one report moves both, and 'free' is worth nothing. The points add up to 420,
        // enough for the milestones at 100 and 250 but not for 500.
        config.activeGoalTypes = {{"win3", Goal::WinBattles, 3, 60},   {"win5", Goal::WinBattles, 5, 90},
                                  {"login", Goal::LoginDays, 3, 50},   {"spend", Goal::SpendCash, 1000, 100},
                                  {"chest", Goal::OpenChests, 2, 120}, {"free", Goal::MergeItems, 1, 0}};
        config.milestones = {{"m1", 100, "chest_mission1"}, {"m2", 250, "chest_mission1"}, {"m3", 500, "chest_mission2"}};
        // The first entry for a goal supplies its text, so the second for WinBattles has no
        // effect. SpendCash is left out to give a row without info.
        lookup.missions = {{Goal::WinBattles, "Win {0} battles"}, {Goal::WinBattles, "unused"}, {Goal::LoginDays, "Log in on {0} days"}};
        Relaunch();
    }

    void Relaunch() { missions.emplace(config, lookup, chests); }
    void Unlock() {
        LocalStorage::SetLevel(config.unlockBattleCount);
        HomeRefresh();
    }
    // The week has to exist before the login is reported, or the day of the unlock would not count
    // toward it.
    void HomeRefresh() {
        missions->EnsureWeekIfUnlocked();
        missions->AutoClaimCompletedMissions();
        missions->ReportLoginDay();
    }
    /// Every mission complete but the given ones, and claimed: 60 + 90 + 100 + 120 + 0 = 370 points without the logins.
    void EarnPoints() {
        // Five wins in one report complete both win3 and win5. MergeItems is not reported, so
        // 'free' stays open.
        missions->ReportProgress(Goal::WinBattles, 5);
        missions->ReportProgress(Goal::SpendCash, 1000);
        missions->ReportProgress(Goal::OpenChests, 2);
        for (const char* id : {"win3", "win5", "spend", "chest"}) missions->ClaimMission(id);
    }
    // Rows keep the order of the configuration: index 0 is win3, 1 is win5, 2 is login and 3 is
    // spend.
    std::vector<std::pair<int, State>> Progress() const {
        std::vector<std::pair<int, State>> progress;
        for (const auto& mission : missions->GetActiveMissions()) progress.emplace_back(mission.Progress, mission.State);
        return progress;
    }
    std::vector<State> MilestoneStates() const {
        std::vector<State> states;
        for (const auto& milestone : missions->GetMilestones()) states.push_back(milestone.State);
        return states;
    }

    // Passed to the missions object once, yet tests change it afterwards and expect the change to
    // count without a relaunch.
    WeeklyMissionConfig config;
    MissionsDataLookup lookup;
    ChestLog chests;
    std::optional<WeeklyMissions> missions;
};

TEST_F(WeeklyMissionsTest, WeekStartsAtTheUnlockAndCountsItsFirstDay) {
    LocalStorage::SetLevel(24);
    HomeRefresh();
    EXPECT_FALSE(missions->HasActiveWeek());
    EXPECT_TRUE(missions->IsMissionsProgressLocked());
    EXPECT_FALSE(missions->ShouldShowHomeScreenButton());

    int weekStarts = 0;
    // OnCheat also fires when a week starts, which is what this counts.
    missions->OnCheat.Subscribe(Owner::App(), [&] { ++weekStarts; });
    Unlock();
    ASSERT_TRUE(missions->HasActiveWeek());
    EXPECT_EQ(weekStarts, 1);
    EXPECT_EQ(missions->GetTimeLeft(), TimeSpan::FromDays(7));
    EXPECT_EQ(Progress()[2], std::pair(1, State::NotReached));
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::WeeklyMissionIDSaveKey), 1);

    const Json started = EventsNamed("weeklyMissionStarted").at(0);
    EXPECT_EQ(started["weekly_mission_id"].AsInteger(), 1);
    // The missions are worth 60 + 90 + 50 + 100 + 120 + 0 = 420 points, while the highest
    // milestone asks for 500.
    EXPECT_EQ(started["missions_total"].AsInteger(), 6);
    EXPECT_EQ(started["points_available_total"].AsInteger(), 420);
    EXPECT_EQ(started["points_milestone_max"].AsInteger(), 500);

    // The stored record, with enumerations as numbers.
    const Json stored = Json::Parse(LocalStorage::GetString(WeeklyMissionPersistence::SaveKey));
    EXPECT_EQ(stored["unlockTimestampUtc"].AsInteger(), Launch().ToUnixSeconds());
    EXPECT_EQ(stored["weekEndsAtUtc"].AsInteger(), Launch().ToUnixSeconds() + 604800);
    // These numbers are part of the saved format: renumbering the enumerations would change the
    // meaning of records already stored.
    EXPECT_EQ(stored["missionProgress"].Items()[2]["goalType"].AsInteger(), 0);
    EXPECT_EQ(stored["missionProgress"].Items()[2]["progress"].AsInteger(), 1);
    EXPECT_EQ(stored["missionProgress"].Items()[2]["state"].AsInteger(), 0);

    // Another refresh the same day counts nothing; the next day counts once, also across a relaunch.
    HomeRefresh();
    // Thirteen hours is less than a full day, so it is the change of date that counts a login, not
    // 24 hours elapsed. The launch must be late enough in its day for this to cross midnight.
    WallClock::Advance(TimeSpan::FromHours(13));
    Relaunch();
    HomeRefresh();
    HomeRefresh();
    EXPECT_EQ(Progress()[2].first, 2);
}

TEST_F(WeeklyMissionsTest, ReportsMoveEveryMissionOfTheirGoalUpToItsTarget) {
    Unlock();
    int saves = 0;
    missions->OnProgressReported.Subscribe(Owner::App(), [&] { ++saves; });
    // Zero and negative amounts are dropped without a notification, so a report cannot take
    // progress back.
    missions->ReportProgress(Goal::WinBattles, 0);
    missions->ReportProgress(Goal::WinBattles, -2);
    EXPECT_EQ(saves, 0);

    missions->ReportProgress(Goal::WinBattles, 4);
    // Progress stops at the target. Four wins fill win3 at 3 and bring win5 to 4; two more bring
    // win5 to 5, not 6.
    EXPECT_EQ(Progress()[0], std::pair(3, State::Claimable));
    EXPECT_EQ(Progress()[1], std::pair(4, State::NotReached));
    missions->ReportProgress(Goal::WinBattles, 2);
    EXPECT_EQ(Progress()[0], std::pair(3, State::Claimable));
    EXPECT_EQ(Progress()[1], std::pair(5, State::Claimable));
    EXPECT_TRUE(missions->HasClaimableMissions());

    // What the screens read of them.
    const auto rows = missions->GetActiveMissions();
    EXPECT_EQ(rows[1].Info->description, "Win {0} battles");
    EXPECT_EQ(rows[1].Target, 5);
    // No text is configured for SpendCash, so a screen must be ready for a null Info.
    EXPECT_EQ(rows[3].Info, nullptr);

    // The same after a relaunch, and nothing once the week is over, even by a second.
    Relaunch();
    EXPECT_EQ(Progress()[1], std::pair(5, State::Claimable));
    // The week began at the launch and lasts seven days, so this lands on its end, which is
    // already outside it.
    WallClock::Advance(TimeSpan::FromDays(7));
    missions->ReportProgress(Goal::SpendCash, 5000);
    EXPECT_EQ(Progress()[3].first, 0);
    EXPECT_EQ(saves, 2);
}

TEST_F(WeeklyMissionsTest, ClaimsPayOnceAndOpenTheirMilestones) {
    Unlock();
    missions->ReportProgress(Goal::WinBattles, 3);
    EXPECT_EQ(missions->ClaimMission("win5"), 0);  // not yet complete
    // A claim returns the points it added, and 0 when the mission is incomplete or already paid.
    EXPECT_EQ(missions->ClaimMission("win3"), 60);
    EXPECT_EQ(missions->ClaimMission("win3"), 0);
    EXPECT_EQ(missions->GetPointsTotal(), 60);
    EXPECT_EQ(MilestoneStates(), (std::vector{State::NotReached, State::NotReached, State::NotReached}));
    EXPECT_FALSE(missions->ClaimMilestone("m1", {}));
    EXPECT_TRUE(chests.openings.empty());

    missions->ReportProgress(Goal::SpendCash, 1000);
    missions->ClaimMission("spend");
    // 60 + 100 = 160 points pass the threshold of 100 but not the one of 250.
    EXPECT_EQ(MilestoneStates(), (std::vector{State::Claimable, State::NotReached, State::NotReached}));
    EXPECT_TRUE(missions->HasCollectibleMilestones());

    bool opened = false;
    EXPECT_EQ(missions->ClaimMilestone("m1", [&] { opened = true; })->id, "m1");
    // A second claim and an unknown id both return nothing and open no chest, as the single
    // opening below confirms.
    EXPECT_FALSE(missions->ClaimMilestone("m1", {}));
    EXPECT_FALSE(missions->ClaimMilestone("nope", {}));
    ASSERT_EQ(chests.openings.size(), 1u);
    EXPECT_EQ(chests.openings[0].chest, "chest_mission1");
    EXPECT_EQ(chests.openings[0].source, "weekly_mission");
    chests.CollectNext();
    EXPECT_TRUE(opened);
    EXPECT_EQ(MilestoneStates()[0], State::Claimed);

    // Refused claims send no event, so index 1 is the second paid one, 'spend'. The goal goes out
    // as text here, unlike in the stored record.
    const Json claimed = EventsNamed("weeklyMissionProgress").at(1);
    EXPECT_EQ(claimed["goal_type"].AsString(), "spend_cash");
    EXPECT_EQ(claimed["mission_points"].AsInteger(), 100);
    EXPECT_EQ(claimed["points_total"].AsInteger(), 160);
    const Json milestone = EventsNamed("weeklyMissionMilestone").at(0);
    EXPECT_EQ(milestone["milestone_index"].AsInteger(), 1);
    EXPECT_FALSE(milestone["is_top_milestone"].AsBool());
}

TEST_F(WeeklyMissionsTest, CollectingAllOpensOneChestAfterAnotherAndKeepsTheRestAcrossAKill) {
    Unlock();
    // The unlock already counted one login day, so two more fill the target of 3.
    missions->ReportProgress(Goal::LoginDays, 2);
    missions->ClaimMission("login");
    EarnPoints();
    ASSERT_EQ(missions->GetPointsTotal(), 420);

    bool allOpened = false;
    missions->ClaimAllRemainingMilestones([&] { allOpened = true; });
    ASSERT_EQ(chests.openings.size(), 1u);  // the next waits for this one
    // The first milestone is marked claimed when its chest opens, before it is collected. That is
    // why a kill at this point cannot pay it twice. The third needs 500 points and stays out of
    // reach at 420.
    EXPECT_EQ(MilestoneStates(), (std::vector{State::Claimed, State::Claimable, State::NotReached}));

    // The game is killed on the first chest: the second stays collectible, the first does not pay again.
    Relaunch();
    EXPECT_EQ(MilestoneStates(), (std::vector{State::Claimed, State::Claimable, State::NotReached}));
    missions->ClaimAllRemainingMilestones([&] { allOpened = true; });
    ASSERT_EQ(chests.openings.size(), 2u);
    EXPECT_EQ(chests.openings[1].chest, "chest_mission1");
    // Skips the opening from before the relaunch, whose callback came from the object that
    // Relaunch destroyed.
    chests.collected = 1;
    chests.CollectNext();
    EXPECT_TRUE(allOpened);

    allOpened = false;
    // With nothing left to claim, the callback runs at once and no chest opens.
    missions->ClaimAllRemainingMilestones([&] { allOpened = true; });
    EXPECT_TRUE(allOpened);
    EXPECT_EQ(chests.openings.size(), 2u);
}

TEST_F(WeeklyMissionsTest, EndedWeekClaimsWhatWasDoneAndTheNextWeekFollows) {
    Unlock();
    EarnPoints();
    missions->ReportProgress(Goal::MergeItems, 1);  // complete, not claimed
    missions->ReportProgress(Goal::LoginDays, 2);
    missions->ClaimMission("login");
    // A day past the end of the week. The finished week stays in place, since the milestones at
    // 100 and 250 still have chests to give.
    WallClock::Advance(TimeSpan::FromDays(8));
    Relaunch();
    EXPECT_TRUE(missions->HasFinishedWeekAwaitingClear());
    EXPECT_FALSE(missions->ShouldAutoFinishWeek());  // milestones wait

    HomeRefresh();
    // The refresh claims 'free', the one mission completed but not yet claimed. It raises the
    // count from five to six and sends an event, though its 0 points leave the total at 420.
    EXPECT_EQ(missions->GetMissionsClaimedCount(), 6);
    EXPECT_EQ(missions->GetPointsTotal(), 420);
    EXPECT_EQ(EventsNamed("weeklyMissionProgress").size(), 6u);

    missions->ClaimAllRemainingMilestones({});
    chests.CollectNext();
    chests.CollectNext();
    EXPECT_TRUE(missions->ShouldAutoFinishWeek());
    EXPECT_EQ(EventsNamed("weeklyMissionCompleted").size(), 0u);  // the top one was out of reach

    // Finishing a repeating week starts the next one at once: points return to 0 and the weekly id
    // goes up to 2.
    missions->FinishWeek();
    ASSERT_TRUE(missions->HasTimeLeft());
    EXPECT_EQ(missions->GetPointsTotal(), 0);
    EXPECT_EQ(Progress()[2], std::pair(1, State::NotReached));  // its first day
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::WeeklyMissionIDSaveKey), 2);
}

TEST_F(WeeklyMissionsTest, TheLastMilestoneCompletesTheWeekOnceAndEarly) {
    // Lowers the top milestone so that it can be reached: 370 points without the logins fall short
    // of 400, and the 50 for logins bring 420.
    config.milestones.back().pointsThreshold = 400;
    Relaunch();
    Unlock();
    EarnPoints();
    // Login days need not be consecutive. The unlock is the first, this jump of two days gives the
    // second, and the day after gives the third.
    WallClock::Advance(TimeSpan::FromDays(2));
    missions->ReportLoginDay();
    missions->ReportLoginDay();  // The same day again.
    EXPECT_EQ(missions->ClaimMission("login"), 0);
    WallClock::Advance(TimeSpan::FromDays(1));
    missions->ReportLoginDay();
    EXPECT_EQ(missions->ClaimMission("login"), 50);

    missions->ClaimAllRemainingMilestones({});
    for (int i = 0; i < 3; ++i) chests.CollectNext();
    ASSERT_EQ(EventsNamed("weeklyMissionCompleted").size(), 1u);
    const Json completed = EventsNamed("weeklyMissionCompleted").at(0);
    // Counted from the start of the week: two days and one day were passed, 3 * 86400 seconds.
    // Five of the six missions are claimed because 'free' was never completed.
    EXPECT_EQ(completed["time_to_complete"].AsInteger(), 3 * 86400);
    EXPECT_EQ(completed["milestones_total"].AsInteger(), 3);
    EXPECT_EQ(completed["missions_claimed_count"].AsInteger(), 5);
    EXPECT_EQ(completed["missions_total"].AsInteger(), 6);
    EXPECT_EQ(completed["points_total"].AsInteger(), 420);
    EXPECT_EQ(completed["points_milestone_max"].AsInteger(), 400);
    EXPECT_TRUE(EventsNamed("weeklyMissionMilestone").at(2)["is_top_milestone"].AsBool());

    EXPECT_TRUE(missions->HasTimeLeft());
    EXPECT_TRUE(missions->HasFinishedWeekAwaitingClear());  // Every chest is out: the week may end now.
}

TEST_F(WeeklyMissionsTest, AOneOffWeekConcludesUntilTheConfigurationRepeats) {
    config.isRepeating = false;
    Unlock();
    // Without repeating, finishing deletes the record and stores a concluded mark instead. The
    // mark is what keeps the next refresh from starting a new week.
    missions->FinishWeek();
    EXPECT_FALSE(missions->HasActiveWeek());
    EXPECT_FALSE(LocalStorage::HasKey(WeeklyMissionPersistence::SaveKey));
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::ConcludedSaveKey), 1);
    EXPECT_FALSE(missions->ShouldShowHomeScreenButton());
    HomeRefresh();
    EXPECT_FALSE(missions->HasActiveWeek());

    // Turning repetition back on lets the next refresh start a week and resets the mark to 0.
    config.isRepeating = true;
    HomeRefresh();
    EXPECT_TRUE(missions->HasActiveWeek());
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::ConcludedSaveKey), 0);
}

TEST_F(WeeklyMissionsTest, SwitchedOffItAnswersNothingAndKeepsItsRecord) {
    Unlock();
    missions->ReportProgress(Goal::WinBattles, 3);
    // Switching off hides the week without touching its record, so the win3 completed before can
    // still be claimed for 60 once the developer switch is on.
    config.isEnabled = false;
    EXPECT_FALSE(missions->HasActiveWeek());
    EXPECT_TRUE(missions->GetActiveMissions().empty());
    EXPECT_EQ(missions->ClaimMission("win3"), 0);
    EXPECT_FALSE(missions->IsMissionsHomeButtonConfigured());

    missions->SetCheatEnabled(true);  // the developer switch overrides the configuration
    EXPECT_EQ(missions->ClaimMission("win3"), 60);
}

TEST_F(WeeklyMissionsTest, DeveloperCommandsSetProgressAndMoveTheEnd) {
    Unlock();
    // Sets progress for both WinBattles missions under the same cap as a report: 4 becomes 3 for
    // win3.
    missions->CheatSetMissionProgress(Goal::WinBattles, 4);
    EXPECT_EQ(Progress()[0], std::pair(3, State::Claimable));
    EXPECT_EQ(Progress()[1], std::pair(4, State::NotReached));
    // A week has 168 hours, so moving it on by 167.5 leaves half an hour. The new end is stored,
    // as the relaunch shows.
    missions->CheatFastForwardWeek(167.5f);
    EXPECT_EQ(missions->GetTimeLeft(), TimeSpan::FromMinutes(30));
    Relaunch();
    EXPECT_EQ(missions->GetTimeLeft(), TimeSpan::FromMinutes(30));
}

TEST_F(WeeklyMissionsTest, UnreadableOrStaleRecordsStartOver) {
    LocalStorage::SetString(WeeklyMissionPersistence::SaveKey, "{not json");
    Relaunch();
    EXPECT_FALSE(missions->HasActiveWeek());
    EXPECT_TRUE(Contains(TakeErrors(), "weekly_mission_v1_unreadable"));

    // A mission that the configuration no longer has is worth nothing and completes at once.
    Unlock();
    // The record still holds 'win3' while the configuration no longer does, so progress stays at
    // 0, the state turns Claimable and the claim pays 0.
    config.activeGoalTypes[0].id = "renamed";
    missions->ReportProgress(Goal::WinBattles, 1);
    EXPECT_EQ(Progress()[0], std::pair(0, State::Claimable));
    EXPECT_EQ(missions->ClaimMission("win3"), 0);
}

TEST(WeeklyMissionGoActions, EachGoalLeadsWhereItIsEarned) {
    using Action = WeeklyMissionGoAction;
    // The last case is a number outside the named goals, as a newer configuration might send, and
    // it must lead nowhere.
    const std::pair<Goal, Action> cases[] = {{Goal::LoginDays, Action::None},
                                             {Goal::WinBattles, Action::StartMatch},
                                             {Goal::PlayBattles, Action::StartMatch},
                                             {Goal::OpenChests, Action::ShowMainMenu},
                                             {Goal::WatchRewardedVideo, Action::ShowMainMenu},
                                             {Goal::SpendCash, Action::OpenGearScreen},
                                             {Goal::LevelUpItem, Action::OpenGearScreen},
                                             {Goal::MergeItems, Action::OpenGearScreen},
                                             {Goal(42), Action::None}};
    for (auto [goal, action] : cases) EXPECT_EQ(WeeklyMissionGoActionMap::ToGoAction(goal), action) << int(goal);
}

}  // namespace
}  // namespace Kestrane
