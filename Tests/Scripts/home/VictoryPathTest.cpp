/*
 * Tests a run along a track of steps: the calendar windows that time it, the hearts, checkpoints
 * and chests that matches change, and the geometry of its islands. The first fixture joins one
 * manager to a calendar, a stored record and a purse of gems. Tests move the wall clock, refresh
 * or play matches, then read the manager's state. Replacing the manager while local storage stays
 * plays the part of a relaunch and proves what is persisted. The second fixture has a small track
 * of its own, with round distances that can be worked out by hand.
 */
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/calendar/LiveOpsCalendar.h"
#include "Scripts/home/victory_path/VictoryPathCheats.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/progression/chests/ChestConfig.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// A spend is all or nothing: it fails and leaves the balance alone when gems is below the amount,
// while an exact balance is enough.
struct GemPurse : IVictoryPathGems {
    int gems = 0;
    bool TrySpend(int amount) override {
        if (gems < amount) return false;
        gems -= amount;
        return true;
    }
};

class VictoryPathTest : public GameTest {
protected:
    // The launch falls inside the first window with 47 hours to go. A gap of twelve hours follows
    // until the second opens at hour 59, and the tests below count on these hours.
    VictoryPathTest() {
        config.trackLayouts = {Prefab<VictoryPathLayout>::Load("Templates/VictoryPath/Islands")};
        Schedule({{-1, 47}, {59, 107}});
        Relaunch();
    }

    /// Windows in hours from the launch.
    void Schedule(const std::vector<std::pair<int, int>>& hours) {
        std::vector<CalendarEvent> windows;
        for (auto [from, to] : hours) windows.emplace_back("Victory Path", Launch().AddHours(from), Launch().AddHours(to));
        calendar.SetEvents(windows);
    }
    // emplace destroys the current manager and builds a new one over the same store, so progress
    // that a test still sees afterwards must have come from the stored record.
    void Relaunch() { path.emplace(config, schedule, store, clock, purse); }
    void Refresh() { path->Refresh(config.unlockBattleCount); }
    // Negative hours set the clock back. The manager is not told, so tests follow this with a
    // Refresh before they read the phase.
    void PassHours(int hours) { WallClock::Advance(TimeSpan::FromHours(hours)); }
    // A match that is begun but never applied is charged as a loss at the next launch, so each
    // turn of the loop closes the match it opened, under the same id.
    void Play(bool won, int matches = 1) {
        for (int i = 0; i < matches; ++i) {
            path->BeginMatch(1, 1, "battle");
            path->ApplyMatch(won, "battle");
        }
    }

    LiveOpsCalendarConfig calendarConfig;
    LiveOpsCalendar calendar{calendarConfig, "1.4.2"};
    // Constructed before the fixture sets any event, so it has to look windows up in the calendar
    // later, not copy them here.
    CalendarRunSchedule schedule{calendar};
    VictoryPathConfig config;
    VictoryPathPersistence store;
    DeviceClock clock;
    GemPurse purse;
    // Declared last and so destroyed first, while the objects it was built from still exist.
    std::optional<VictoryPathManager> path;
};

TEST_F(VictoryPathTest, CalendarNamesEveryBadEvent) {
    // The first event passes even without a title. 'A' also lacks a start and 'B' an end, yet one
    // problem is reported for either, with the zone judged before the start. 'C' starts and ends
    // at the same instant, which counts as ending too early.
    const auto payload = FromJson<CalendarPayload>(Json::Parse(R"([
        {"EventStart": "2025-03-01 10:00:00", "EventEnd": "2025-03-03", "EventTimezone": "-03:00"}, null,
        {"EventTitle": "A", "EventTimezone": "+2:00"}, {"EventTitle": "B", "EventStart": "2025-3-01"},
        {"EventTitle": "C", "EventStart": "2025-03-01", "EventEnd": "2025-03-01", "EventTimezone": "utc"}])"),
                                                   JsonForm::Remote);
    std::vector<std::string> problems;
    EXPECT_FALSE(calendarConfig.Validate(payload, problems));
    EXPECT_EQ(problems, (std::vector<std::string>{"an event is empty", "'A': unknown timezone '+2:00'",
                                                  "'B': can't read the start '2025-3-01'", "'C': event ends before it starts"}));
    EXPECT_EQ(payload->front()->Start(), DateTime(2025, 3, 1, 13));
}

TEST_F(VictoryPathTest, CalendarTimesReadOnlyInTheirExactFormsAndZones) {
    // Gives the start in UTC or else the error, so one column of the table can expect either. The
    // far end date keeps the rule about ending before the start out of these cases.
    const auto read = [](std::string start, std::string zone) {
        CalendarEvent event;
        event.EventTitle = "Cup";
        event.EventStart = std::move(start);
        event.EventEnd = "2030-01-01";
        event.EventTimezone = std::move(zone);
        std::string error;
        return event.Validate(error) ? event.Start().ToString() : error;
    };
    // An empty zone means UTC, and the letter case of UTC is ignored, but an offset needs a sign
    // and two-digit hours. It is subtracted to reach UTC: 10:00 at +02:30 is 07:30.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"2025-05-01", "UTC", "2025-05-01 00:00:00"},
        {"2025-05-01 10:30:05", "", "2025-05-01 10:30:05"},
        {"2025-05-01 10:00:00", "uTc", "2025-05-01 10:00:00"},
        {"2025-05-01 10:00:00", "-03:00", "2025-05-01 13:00:00"},
        {"2025-05-01 10:00:00", "+02:30", "2025-05-01 07:30:00"},
        {"2025-05-01", "CET", "unknown timezone 'CET'"},
        {"2025-05-01", "03:00", "unknown timezone '03:00'"},
        {"2025-05-01", "+3:00", "unknown timezone '+3:00'"},
        {"2025-5-01", "UTC", "can't read the start '2025-5-01'"},
        {"2025-05-1", "UTC", "can't read the start '2025-05-1'"},
        {" 2025-05-01", "UTC", "can't read the start ' 2025-05-01'"},
        {"2025-05-01 ", "UTC", "can't read the start '2025-05-01 '"},
        {"2025-05-01 10:00", "UTC", "can't read the start '2025-05-01 10:00'"},
        {"2025-05-01 24:00:00", "UTC", "can't read the start '2025-05-01 24:00:00'"},
    };
    for (const auto& [start, zone, expected] : cases) EXPECT_EQ(read(start, zone), expected) << start << " " << zone;
}

TEST_F(VictoryPathTest, CalendarWindowsEndBeforeTheirLastInstantAndTheNextIsTheEarliestToCome) {
    const DateTime may1(2025, 5, 1);
    CalendarEvent running;
    running.EventTitle = " Cup";
    running.EventStart = "2025-05-01";
    running.EventEnd = "2025-05-03";
    // The start belongs to the window and the end does not, so two windows set back to back never
    // share an instant.
    EXPECT_TRUE(running.Contains(may1));
    EXPECT_TRUE(running.Contains(DateTime(2025, 5, 2, 23, 59, 59)));
    EXPECT_FALSE(running.Contains(DateTime(2025, 5, 3)));

    // The calendar was built for version 1.4.2, so a query for 'Cup' also finds 'Cup 1.4', and the
    // leading space of ' Cup' is ignored. In hours from May 1 the windows are 0 to 48, 72 to 96,
    // 72 to 80 and 60 to 70.
    calendar.SetEvents({running,
                        {"Cup", may1.AddHours(72), may1.AddHours(96)},
                        {"Cup 1.4", may1.AddHours(72), may1.AddHours(80)},
                        {"Cup 1.4", may1.AddHours(60), may1.AddHours(70)}});
    EXPECT_EQ(calendar.TryGetCurrent("Cup", may1)->Start(), may1);
    EXPECT_EQ(calendar.TryGetNext("Cup", may1)->Start(), may1.AddHours(60));             // From the versioned group, which starts first.
    EXPECT_EQ(calendar.TryGetNext("Cup", may1.AddHours(61))->End(), may1.AddHours(96));  // A tie goes to the group listed first.
    // A window that opens at the queried instant is already current, not next.
    EXPECT_FALSE(calendar.TryGetNext("Cup", may1.AddHours(72)));
    EXPECT_FALSE(calendar.TryGetCurrent("Cup", may1.AddHours(71)));
}

TEST_F(VictoryPathTest, ADownloadWithHeartsOutOfOrderIsRejectedWithEveryReason) {
    const std::string atLeastOne = "Heart values must be at least 1";
    const std::string order = "Heart values must satisfy checkpointResetHearts <= rvReviveHearts <= maxHearts";
    const std::string ceiling = "startHearts and checkpointRefillHearts must not exceed maxHearts";
    const auto hearts = [](int max, int start, int reset, int refill, int revive) {
        return VictoryPathTuning{.maxHearts = max,
                                 .startHearts = start,
                                 .checkpointResetHearts = reset,
                                 .checkpointRefillHearts = refill,
                                 .rvReviveHearts = revive};
    };
    // The rules are checked independently, so one tuning can give several reasons in a fixed
    // order. Hearts of 3, 0, 1, 4, 4 break three: start 0 is below one, revive 4 exceeds the
    // maximum of 3, and so does refill 4. Equal values pass.
    const std::pair<VictoryPathTuning, std::vector<std::string>> cases[] = {
        {hearts(3, 2, 1, 2, 2), {}},
        {hearts(3, 3, 2, 3, 2), {}},
        {VictoryPathTuning{.isEnabled = true}, {atLeastOne}},
        {hearts(3, 2, 1, 2, 4), {order}},
        {hearts(3, 2, 3, 2, 2), {order}},
        {hearts(3, 4, 1, 2, 2), {ceiling}},
        {hearts(3, 0, 1, 4, 4), {atLeastOne, order, ceiling}},
    };
    for (const auto& [tuning, expected] : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(config.Validate(tuning, problems), expected.empty());
        EXPECT_EQ(problems, expected) << tuning.maxHearts << tuning.startHearts << tuning.rvReviveHearts;
    }
    std::vector<std::string> problems;
    EXPECT_FALSE(config.Validate(std::nullopt, problems));
    EXPECT_EQ(config.maxHearts, 3);  // Validating applies nothing.
}

TEST_F(VictoryPathTest, CalendarTitlesMayNameAVersion) {
    const std::pair<const char*, bool> cases[] = {{" Cup ", true},        {"Cup 1.4", true}, {"Cup 1.40", false},
                                                  {"Cup 1.4.2.0", false}, {"Cups", false},   {"cup", false}};
    for (auto [title, matches] : cases) {
        calendar.SetEvents({{title, Launch(), Launch().AddHours(1)}});
        EXPECT_EQ(calendar.TryGetCurrent("Cup", Launch()) != nullptr, matches) << title;
        EXPECT_FALSE(calendar.TryGetNext("Cup", Launch()));
    }
}

TEST_F(VictoryPathTest, FirstRunIsNotCutShort) {
    // With 10 hours to go and another window to come, the run lasts to that window's end at 70,
    // while 16 hours are kept as they are. Without a later window the 10 hours stand. With no
    // window open, the run still starts at the launch and ends with the coming one.
    const std::pair<std::vector<std::pair<int, int>>, int> cases[] = {
        {{{-1, 10}, {22, 70}}, 70}, {{{-1, 16}, {22, 70}}, 16}, {{{-1, 10}}, 10}, {{{22, 70}}, 70}};
    for (const auto& [windows, endHour] : cases) {
        // Otherwise the new manager would load the previous case's run and keep its times.
        LocalStorage::DeleteKey(VictoryPathPersistence::Key);
        Schedule(windows);
        Relaunch();
        path->Refresh(config.unlockBattleCount - 1);
        EXPECT_EQ(path->Phase(), VictoryPathPhase::NotStarted);
        Refresh();
        EXPECT_EQ(path->RunStart(), Launch());
        EXPECT_EQ(path->RunEnd(), Launch().AddHours(endHour));
    }
}

TEST_F(VictoryPathTest, AStoredRunKeepsItsTimesToTheTick) {
    // A first run starts at the odd instant of the launch; a double would round these ticks.
    WallClock::Advance(TimeSpan(1234567));
    Refresh();
    const DateTime start = path->RunStart(), end = path->RunEnd();
    // Checks the premise: without an uneven remainder, a record kept at a coarser resolution would
    // pass the equalities below as well.
    ASSERT_NE(start.Ticks() % 10'000'000, 0);
    Relaunch();
    EXPECT_EQ(path->RunStart().Ticks(), start.Ticks());
    EXPECT_EQ(path->RunEnd().Ticks(), end.Ticks());
}

TEST_F(VictoryPathTest, AClockSetBackGivesTheRunNoTime) {
    Refresh();
    PassHours(10);
    Refresh();
    // Ten hours into a run that ends at hour 47, 37 hours are left. Setting the clock back by 30
    // must not raise that, neither at once nor after a relaunch.
    const TimeSpan left = path->TimeLeft();
    PassHours(-30);
    Refresh();
    EXPECT_EQ(path->TimeLeft(), left);
    Relaunch();
    Refresh();
    EXPECT_EQ(path->TimeLeft(), left);

    // A record stored before the run's time was kept reads as before.
    std::string stored = LocalStorage::GetString(VictoryPathPersistence::Key);
    const size_t seen = stored.find("\"runSeenTicks\"");
    ASSERT_NE(seen, std::string::npos);
    // Removes the field together with the comma after it, which keeps the JSON valid as long as
    // another field follows.
    stored.erase(seen, stored.find(',', seen) + 1 - seen);
    LocalStorage::SetString(VictoryPathPersistence::Key, stored);
    Relaunch();
    EXPECT_EQ(path->RunEnd(), Launch().AddHours(47));
    // The clock stands at hour -20, so without the seen time the full 67 hours up to hour 47 are
    // counted.
    EXPECT_EQ(path->TimeLeft(), TimeSpan::FromHours(67));

    // Once its end has been seen, the run stays over.
    PassHours(70);
    Refresh();
    PassHours(-70);
    Refresh();
    EXPECT_FALSE(path->HasTimeLeft());
}

TEST_F(VictoryPathTest, TheConsoleSetsTheTimeLeftAndEndsTheRunAfterTheClockWasReset) {
    LocalStorage::SetLevel(config.unlockBattleCount);
    Refresh();
    const VictoryPathCheats cheats(*path, calendar, clock);
    // A failed ASSERT leaves only the lambda, so the test goes on after reporting the label.
    const auto run = [](std::string_view label, std::vector<std::string> arguments = {}) {
        ASSERT_TRUE(Cheats::Find("Victory Path", label)->Run(arguments)) << label;
    };
    run("Forward (minutes)", {"600"});
    run("Reset Clock");  // The run has seen ten hours pass, which the clock no longer shows.
    run("Set Time Left (seconds)", {"3600"});
    EXPECT_EQ(path->TimeLeft(), TimeSpan::FromHours(1));
    run("Reset Clock");
    run("Force Run End");
    EXPECT_FALSE(path->HasTimeLeft());
    // The reset clock is back inside the first window, yet the run that was ended there does not
    // begin again.
    EXPECT_EQ(path->Phase(), VictoryPathPhase::Waiting);
}

TEST_F(VictoryPathTest, CompletedRunOwesEachChestOnceAndWaitsForTheNextWindow) {
    Refresh();
    // The last checkpoint is at step 25, so the twenty-sixth win finds the run complete and does
    // not count.
    Play(true, 26);
    EXPECT_FALSE(path->LastOutcome().Counted);
    EXPECT_TRUE(path->TryTakeOwedChest(2));
    Relaunch();
    EXPECT_FALSE(path->TryTakeOwedChest(2));
    EXPECT_EQ(path->OwedChests(), (std::vector{1, 3, 4, 5, 6}));
    EXPECT_EQ(path->TryConsumeFinished(), VictoryPathEndReason::Completed);
    PassHours(48);
    Refresh();
    EXPECT_EQ(path->Phase(), VictoryPathPhase::Waiting);
    PassHours(12);
    Refresh();
    // At hour 60 the new run is dated from its window's opening at 59, not from the refresh.
    // Chests still owed from the finished run carry over, so chest 1 can be taken at step 0.
    EXPECT_EQ(path->RunStart(), Launch().AddHours(59));
    EXPECT_EQ(path->Step(), 0);
    EXPECT_EQ(path->TryTakeOwedChest(), 1);
}

TEST_F(VictoryPathTest, EachWayOnFromTheLastHeart) {
    Refresh();
    Play(true, 5);
    // Two losses use up the hearts. ReviveWithRv works the first time and is refused the second;
    // gems then restore three hearts once the purse can pay.
    Play(false, 2);
    EXPECT_TRUE(path->ReviveWithRv());
    Play(false, 2);
    EXPECT_FALSE(path->ReviveWithRv());
    EXPECT_FALSE(path->TryReviveWithGems());
    purse.gems = 50;
    EXPECT_TRUE(path->TryReviveWithGems());
    EXPECT_EQ(path->Hearts(), 3);
    Play(false, 3);
    Relaunch();
    // The choice survives the relaunch. From step 5 the player drops to the checkpoint at 3 with
    // one heart. The extra heart works once, then becomes available again at the next checkpoint,
    // which three wins reach at step 6.
    EXPECT_TRUE(path->ChooseBackToCheckpoint());
    EXPECT_EQ(path->Step(), 3);
    EXPECT_EQ(path->Hearts(), 1);
    EXPECT_TRUE(path->UseExtraHeart());
    EXPECT_FALSE(path->UseExtraHeart());
    Play(true, 3);
    EXPECT_TRUE(path->CanUseExtraHeart());
}

TEST_F(VictoryPathTest, QuittingLosesButALowerArenaDoesNotCount) {
    Refresh();
    // The first number is below the second, which keeps the match from counting, so the loss
    // leaves both starting hearts.
    path->BeginMatch(0, 1, "lower");
    path->ApplyMatch(false, "lower");
    EXPECT_EQ(path->Hearts(), 2);
    path->BeginMatch(1, 1, "quit");
    // The first relaunch charges the open match as a loss; the second shows that it is charged
    // only once.
    Relaunch();
    Relaunch();
    EXPECT_EQ(path->Hearts(), 1);
}

TEST_F(VictoryPathTest, MatchOutlastsTheTimerAndTheNextRunWaitsForThePlayer) {
    Refresh();
    Play(false);
    // Begun within the run and applied at hour 60, after the end at 47, this match still counts.
    // It is the second loss of a run that starts with two hearts, yet OutOfHearts stays false now
    // that the time is up.
    path->BeginMatch(1, 1, "late");
    PassHours(60);
    Refresh();
    path->ApplyMatch(false, "late");
    EXPECT_TRUE(path->LastOutcome().Counted);
    EXPECT_FALSE(path->LastOutcome().OutOfHearts);
    Refresh();
    // The second window is already open, but the finished run keeps its id until its ending is
    // consumed; the refresh after that starts run 2.
    EXPECT_EQ(path->FinishedKind(), VictoryPathFinishedKind::NewRunStarted);
    EXPECT_EQ(path->RunId(), 1);
    path->TryConsumeFinished();
    Refresh();
    EXPECT_EQ(path->RunId(), 2);
}

/// Four islands in a row along the ground's first axis, at its level, 200 ground units apart; the map's second axis mirrors the first.
class VictoryPathLayoutTest : public GameTest {
protected:
    VictoryPathLayoutTest() {
        for (int step = 0; step < 4; ++step) layout.GetStepTarget(step).SetLocalPosition(Vec3(layout.ToScreen({200.f * step, 0}), 0));
    }

    /// Nearest approach of a segment to a point.
    static float Distance(Vec2 from, Vec2 to, Vec2 point) {
        // Clamping makes a point beyond either end measure to that end. The ends must differ, as
        // their squared distance is the divisor.
        const float t = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
        return glm::distance(from + t * (to - from), point);
    }

    // The children are listed backwards on purpose of the test: step order comes from the steps
    // array, not from the hierarchy.
    VictoryPathLayout& layout = Spawn<VictoryPathLayout>(R"({
        "VictoryPathLayout": { "steps": ["S0", "S1", "S2", "S3"], "axisX": [1, 0.5], "jumpGravity": 1000, "jumpSpeed": 1,
                               "checkpointChests": ["Config/Chests/VictoryPath/Checkpoint1", "Config/Chests/VictoryPath/Checkpoint2"] },
        "children": [
            { "name": "S3", "VictoryPathStep": { "type": "Checkpoint", "islandRadius": 40 } },
            { "name": "S2", "VictoryPathStep": { "islandRadius": 40 } },
            { "name": "S1", "VictoryPathStep": { "type": "Checkpoint", "islandRadius": 40 } },
            { "name": "S0", "VictoryPathStep": { "type": "Checkpoint", "islandRadius": 40 } }
        ]})");
};

TEST_F(VictoryPathLayoutTest, TheGroundIsDrawnAlongItsAxes) {
    // The axis (1, 0.5) is scaled to length one, so a ground unit along either axis is also one
    // unit on screen.
    EXPECT_NEAR(glm::distance(layout.ToScreen({1, 0}), Vec2(1, 0.5f) / std::sqrt(1.25f)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(layout.ToScreen({0, 1}), Vec2(-1, 0.5f) / std::sqrt(1.25f)), 0, 1e-5f);
    for (const Vec2& ground : {Vec2(3, -7), Vec2(-120, 40), Vec2(0.5f, 900)}) {
        EXPECT_NEAR(glm::distance(layout.ToGround(layout.ToScreen(ground)), ground), 0, 1e-3f) << ground.x << ", " << ground.y;
    }
    EXPECT_NEAR(glm::distance(layout.GetIslandCentre(2), Vec2(400, 0)), 0, 1e-3f);
}

TEST_F(VictoryPathLayoutTest, AJumpTooSlowToArriveIsRaisedToTheLowestSpeedThatDoes) {
    // Level islands 200 apart: the lowest speed is sqrt(g * d), thrown at 45 degrees, as long up as down.
    const VictoryPathLayout::JumpStats jump = layout.GetJumpStats(2);
    // In numbers, v is about 447 and its vertical part 316, so against a gravity of 1000 the rise
    // takes about 0.316 seconds.
    const float v = std::sqrt(1000.f * 200), rise = v * std::sin(Pi / 4) / 1000;
    EXPECT_NEAR(jump.rise, rise, 1e-4f);
    EXPECT_NEAR(jump.fall, rise, 1e-4f);
    EXPECT_NEAR(layout.GetJumpHeight(2, 0), 0, 1e-3f);
    EXPECT_NEAR(layout.GetJumpHeight(2, 2 * rise), 0, 1e-2f);
    EXPECT_NEAR(layout.GetJumpHeight(2, rise), 50, 1e-2f);  // v^2 sin^2(45) / 2g.
}

TEST_F(VictoryPathLayoutTest, ASwimGoesRoundEveryIslandInItsWayButTheOneItStartsIn) {
    // The first start lies outside and has islands 0, 1 and 2 in its way. The second is inside
    // island 0, whose radius is 40, so only 1 and 2 need a detour. Island 3 is the goal and is not
    // checked.
    const std::pair<Vec2, int> cases[] = {{{-100, 5}, 3}, {{10, 0}, 2}};
    for (const auto& [start, detoured] : cases) {
        const std::vector<Vec2> path = layout.GetSwimPath(start, 3);
        ASSERT_GE(path.size(), size_t(2 + detoured)) << start.x;
        EXPECT_EQ(path.front(), start);
        EXPECT_NEAR(glm::distance(path.back(), Vec2(600, 0)), 0, 1e-3f);
        for (size_t i = 1; i < path.size(); ++i) {
            for (int island = 3 - detoured; island < 3; ++island) {
                EXPECT_GE(Distance(path[i - 1], path[i], layout.GetIslandCentre(island)), 40 - 1e-2f) << start.x << " island " << island;
            }
        }
    }
}

TEST_F(VictoryPathLayoutTest, ChestsAndStepsBeyondTheLayoutAreItsLast) {
    // Step 0 has the checkpoint type too but is left out of the list. Checkpoint numbers for
    // chests start at 1, step indices at 0.
    EXPECT_EQ(layout.GetCheckpointSteps(), (std::vector{1, 3}));
    EXPECT_EQ(layout.GetCheckpointChest(9).Get(), layout.GetCheckpointChest(2).Get());
    EXPECT_NE(layout.GetCheckpointChest(1).Get(), layout.GetCheckpointChest(2).Get());
    EXPECT_EQ(&layout.GetStep(7), &layout.GetStep(3));
    std::string error;
    EXPECT_TRUE(layout.HasChestForEveryCheckpoint(error));
    EXPECT_TRUE(layout.Check());
}

TEST_F(VictoryPathTest, TheShippedTrackHasItsCheckpointsAndAChestForEach) {
    const Prefab<VictoryPathLayout> islands = config.GetLayout("");
    // Other tests rest on these steps: going back lands on 3, three more wins reach 6, and 26 wins
    // overshoot 25 by one.
    EXPECT_EQ(islands->GetCheckpointSteps(), (std::vector{3, 6, 10, 14, 19, 25}));
    EXPECT_TRUE(islands->Check());
    std::vector<CurrencyType> kinds;
    for (int checkpoint = 1; checkpoint <= 6; ++checkpoint) kinds.push_back(islands->GetCheckpointChest(checkpoint)->chestType);
    EXPECT_EQ(kinds, (std::vector{CurrencyType::VictoryPathChest1, CurrencyType::VictoryPathChest2, CurrencyType::VictoryPathChest3,
                                  CurrencyType::VictoryPathChest4, CurrencyType::VictoryPathChest5, CurrencyType::VictoryPathChest6}));
}

}  // namespace
}  // namespace Kestrane
