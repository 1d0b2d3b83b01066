#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/calendar/LiveOpsCalendar.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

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
    void Relaunch() { path.emplace(config, schedule, store, clock, purse); }
    void Refresh() { path->Refresh(config.unlockBattleCount); }
    void PassHours(int hours) { WallClock::Advance(TimeSpan::FromHours(hours)); }
    void Play(bool won, int matches = 1) {
        for (int i = 0; i < matches; ++i) {
            path->BeginMatch(1, 1, "battle");
            path->ApplyMatch(won, "battle");
        }
    }

    LiveOpsCalendarConfig calendarConfig;
    LiveOpsCalendar calendar{calendarConfig, "1.4.2"};
    CalendarRunSchedule schedule{calendar};
    VictoryPathConfig config;
    VictoryPathPersistence store;
    DeviceClock clock;
    GemPurse purse;
    std::optional<VictoryPathManager> path;
};

TEST_F(VictoryPathTest, CalendarNamesEveryBadEvent) {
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
    const std::pair<std::vector<std::pair<int, int>>, int> cases[] = {
        {{{-1, 10}, {22, 70}}, 70}, {{{-1, 16}, {22, 70}}, 16}, {{{-1, 10}}, 10}, {{{22, 70}}, 70}};
    for (const auto& [windows, endHour] : cases) {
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

TEST_F(VictoryPathTest, CompletedRunOwesEachChestOnceAndWaitsForTheNextWindow) {
    Refresh();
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
    EXPECT_EQ(path->RunStart(), Launch().AddHours(59));
    EXPECT_EQ(path->Step(), 0);
    EXPECT_EQ(path->TryTakeOwedChest(), 1);
}

TEST_F(VictoryPathTest, EachWayOnFromTheLastHeart) {
    Refresh();
    Play(true, 5);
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
    path->BeginMatch(0, 1, "lower");
    path->ApplyMatch(false, "lower");
    EXPECT_EQ(path->Hearts(), 2);
    path->BeginMatch(1, 1, "quit");
    Relaunch();
    Relaunch();
    EXPECT_EQ(path->Hearts(), 1);
}

TEST_F(VictoryPathTest, MatchOutlastsTheTimerAndTheNextRunWaitsForThePlayer) {
    Refresh();
    Play(false);
    path->BeginMatch(1, 1, "late");
    PassHours(60);
    Refresh();
    path->ApplyMatch(false, "late");
    EXPECT_TRUE(path->LastOutcome().Counted);
    EXPECT_FALSE(path->LastOutcome().OutOfHearts);
    Refresh();
    EXPECT_EQ(path->FinishedKind(), VictoryPathFinishedKind::NewRunStarted);
    EXPECT_EQ(path->RunId(), 1);
    path->TryConsumeFinished();
    Refresh();
    EXPECT_EQ(path->RunId(), 2);
}

}  // namespace
}  // namespace Kestrane
