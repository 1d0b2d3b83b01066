#include <fstream>

#include "Engine/ui/RectTransform.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

constexpr const char* HomeButton =
    "Game/Interface/MenuCanvas/Menu/MainMenu/HomePage/Carousel/SideLists/RightList/OfferButtonsRight/VictoryPathButton/Face";
constexpr const char* Map = "Game/Interface/VictoryPath/Map";
constexpr const char* GemBalance = "Game/Interface/VictoryPath/Map/Safe/Top/GemBalance/Value";

/// A player past the unlock, a day into a shipped window (2027-01-03 12:00 to 01-05 12:00 UTC; the next starts on 01-06 at 00:00).
class VictoryPathFlowTest : public FlowTest {
protected:
    VictoryPathFlowTest() {
        options.stored["_lvl"] = 40;
        SkipLiveEventIntros();  // The other live events have introduced themselves already.
    }

    bool RunShows(std::string_view text) { return Do("console 'Victory Path' Run").Dump().find(text) != std::string::npos; }
    Json Record() { return Json::Parse(Do("store")["values"]["victory_path_v1"].AsString()); }
    bool Shows(std::string_view text) {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items()) {
            if (element["text"].AsString().find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string TextAt(std::string_view path) {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items()) {
            if (element["path"].AsString() == path) return element["text"].AsString();
        }
        return "(not shown)";
    }
    /// Where gems that are won or bought fly to.
    static std::string GemsAim() {
        const RectTransform* icon = FindInScenes<CurrenciesManager>()->GetCurrency(CurrencyType::Gem).IconRectTransform();
        return icon ? icon->Object().Path() : "the gem animator's own target";
    }
    bool IsShown(std::string_view path) {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items()) {
            if (element["path"].AsString().starts_with(path)) return true;
        }
        return false;
    }
    /// Waits in steps of half a second until something whose path starts so is on screen.
    bool WaitFor(std::string_view path, int seconds) {
        for (int half = 0; half < 2 * seconds; ++half) {
            if (IsShown(path)) return true;
            Do("wait 0.5");
        }
        return IsShown(path);
    }
    /// Until the out-of-hearts choice has slid up and its buttons hold still.
    void AwaitChoice(int seconds = 5) {
        Do("until text 'Out of hearts' " + std::to_string(seconds));
        Do("wait 0.5");
    }
    /// Once a way on is chosen, the choice slides away.
    bool ChoiceShows() {
        Do("wait 0.4");
        return Shows("Out of hearts");
    }
    void Console(std::string_view command) { Do(std::string("console 'Victory Path' ") + std::string(command)); }
    /// Home after launch: the intro's Play opens the map, and closing the map leaves the flow.
    void FirstVisit() {
        Launch();
        Do("home");
        ASSERT_TRUE(Record()["introSeen"].AsBool());
    }

    TemporaryFolder remote;
};

TEST_F(VictoryPathFlowTest, AFirstVisitShowsTheIntroThenTheMapAndWinsJumpTheFigureOn) {
    // The other features' introductions and lessons first, then a fresh start on the path.
    Launch();
    Do("home");
    Console("'Reset Progress'");
    Launch();
    ASSERT_TRUE(WaitFor("Game/Interface/VictoryPath/Intro", 20));
    Do("tap IntroPlay");
    Do("until text 'Next checkpoint in 3 wins' 5");
    EXPECT_TRUE(IsShown(Map));
    // The map's "i" shows the intro again, over the map.
    Do("tap " + std::string(Map) + "/Safe/Top/Info");
    ASSERT_TRUE(WaitFor("Game/Interface/VictoryPath/Intro", 3));
    Do("tap IntroPlay");
    Do("wait 0.5");
    EXPECT_FALSE(IsShown("Game/Interface/VictoryPath/Intro"));
    EXPECT_TRUE(IsShown(Map));
    Do("tap Close");
    Do("home");
    EXPECT_TRUE(RunShows("Active, step 0, hearts 2/3"));

    Console("'Play Match: Win'");
    Console("'Play Match: Win'");
    Do("tap " + std::string(HomeButton));
    Do("until text 'Next checkpoint in 1 win' 5");
    EXPECT_EQ(Record()["shownStep"].AsInteger(), 0);  // The figure jumps from where the map last left it.
    Do("wait 4");
    EXPECT_EQ(Record()["shownStep"].AsInteger(), 2);
    Do("tap Close");
    EXPECT_FALSE(IsShown(Map));
}

TEST_F(VictoryPathFlowTest, AMatchOnTheResultScreenFliesIntoTheLadderOrBreaksAHeart) {
    FirstVisit();
    Do("tap Play");
    const bool won = Do("autoplay 1")["won"] == Json(true);
    Do(won ? "until text '+1 WIN' 5" : "until text LOSS 5");
    EXPECT_TRUE(IsShown("Game/Interface/ResultCanvas/Result/Stage/Crest/VictoryPathProgress"));
    Do("wait 3");
    Do("home");
    EXPECT_TRUE(RunShows(won ? "step 1, hearts 2/3" : "step 0, hearts 1/3"));
}

TEST_F(VictoryPathFlowTest, AMatchInALowerArenaNamesTheArenaThatCountsAndLeavesTheRun) {
    options.stored["trophies"] = 1100;  // The third arena is the highest.
    for (const char* item : {"MovingWall", "ArmorPlates"}) options.stored[std::string("SpecialItemIntroSeen_") + item] = 1;
    FirstVisit();
    Do("tap Previous");
    Do("wait 0.5");
    Do("tap Play");
    Do("autoplay 1");
    Do("until text 'FOR VICTORY PATH' 5");
    EXPECT_TRUE(Shows(" AREA 3 "));
    EXPECT_FALSE(Shows("+1 WIN"));
    EXPECT_FALSE(Shows("LOSS"));
    Do("home");
    EXPECT_TRUE(RunShows("step 0, hearts 2/3"));
}

TEST_F(VictoryPathFlowTest, OnAPhoneWithANotchTheMapsControlsKeepClearOfItAndOfTheGestureBar) {
    constexpr int Top = 48, Bottom = 34;  // Pixels of the 540 x 1170 screen.
    options.window.insets = {.bottom = Bottom, .top = Top};
    FirstVisit();
    Do("tap " + std::string(HomeButton));
    ASSERT_TRUE(WaitFor(Map + std::string("/Safe/Top/Close"), 10));
    Do("wait 1");

    int controls = 0;
    const Json ui = Do("ui");
    for (const Json& element : ui["elements"].Items()) {
        const std::string path = element["path"].AsString();
        if (!path.starts_with(Map + std::string("/Safe/"))) continue;
        const Json::Array& rect = element["rect"].Items();
        EXPECT_GE(rect[1].AsInteger(), Top) << path;
        EXPECT_LE(rect[1].AsInteger() + rect[3].AsInteger(), 1170 - Bottom) << path;
        controls += element["tappable"].AsBool();
    }
    EXPECT_GE(controls, 3) << "The info and close buttons at the top, the extra heart at the bottom.";
}

TEST_F(VictoryPathFlowTest, OutOfHeartsHoldsPlayUntilAWayOnIsChosen) {
    options.stored["gems"] = 60;
    FirstVisit();
    Console("'Play Match: Win'");
    Console("'Play Match: Win'");

    // Short of the most hearts, a video gives one more, once a segment.
    Do("tap " + std::string(HomeButton));
    ASSERT_TRUE(WaitFor(Map + std::string("/Safe/Top/Close"), 10));
    Do("tap ExtraHeart");
    Do("wait 3");
    EXPECT_TRUE(RunShows("step 2, hearts 3/3"));
    Do("tap Close");
    Console("'Set Hearts' 1");
    Console("'Play Match: Lose'");
    EXPECT_TRUE(RunShows("step 2, hearts 0/3"));

    // Play opens the map instead, and the map cannot be left.
    Do("tap Play");
    AwaitChoice();
    EXPECT_EQ(Do("state")["state"], Json("Menu"));
    EXPECT_FALSE(IsShown(Map + std::string("/Safe/Top/Close")));
    Launch();  // After a relaunch the map comes by itself, with the choice still open.
    AwaitChoice(20);

    Do("tap ReviveVideo");
    ASSERT_TRUE(WaitFor(Map + std::string("/Safe/Top/Close"), 10));
    EXPECT_TRUE(RunShows("step 2, hearts 2/3"));
    EXPECT_FALSE(ChoiceShows());
    Do("tap Close");

    // One video revive a segment: the next time gems are the way, and they pay for every heart.
    Console("'Set Hearts' 0");
    Do("tap Play");
    AwaitChoice();
    Do("tap ReviveGems");
    ASSERT_TRUE(WaitFor(Map + std::string("/Safe/Top/Close"), 5));
    EXPECT_TRUE(RunShows("step 2, hearts 3/3"));
    EXPECT_EQ(Do("state")["gems"], Json(10));
    EXPECT_FALSE(ChoiceShows());
    Do("tap Close");

    // Back to the checkpoint: the figure falls into the sea, swims to the start, and the map can be left again.
    Console("'Set Hearts' 0");
    Do("tap Play");
    AwaitChoice();
    Do("tap BackToCheckpoint");
    EXPECT_FALSE(ChoiceShows());
    EXPECT_TRUE(RunShows("step 0, hearts 1/3"));
    EXPECT_FALSE(IsShown(Map + std::string("/Safe/Top/Close")));
    EXPECT_TRUE(WaitFor(Map + std::string("/Safe/Top/Close"), 30));
    Do("tap Close");
    Do("home");
}

TEST_F(VictoryPathFlowTest, ShortOfGemsTheReviveOffersATopUp) {
    options.stored["trophies"] = 1500;
    options.stored["gems"] = 20;
    FirstVisit();
    EXPECT_EQ(GemsAim(), "Game/Interface/MenuCanvas/Menu/TopBar/GemCounter/Icon");
    Console("'Set Hearts' 0");
    Do("tap Play");
    AwaitChoice();
    EXPECT_EQ(TextAt(GemBalance), "20");
    EXPECT_EQ(GemsAim(), std::string(Map) + "/Safe/Top/GemBalance/Icon") << "the map covers the top bar";
    Do("tap ReviveGems");
    Do("until text 'Top up your gems' 5");
    EXPECT_TRUE(Shows("20/50"));
    EXPECT_TRUE(RunShows("hearts 0/3"));

    // Gems bought over the map fly to its balance.
    Do("tap GemVideo/Buy");
    Do("wait 6");
    EXPECT_EQ(TextAt(GemBalance), "30");
    EXPECT_EQ(GemsAim(), std::string(Map) + "/Safe/Top/GemBalance/Icon");
    EXPECT_TRUE(RunShows("hearts 0/3"));
}

TEST_F(VictoryPathFlowTest, LeavingTheGameMidMatchOrMidSwimResumesWhereTheRunStands) {
    FirstVisit();
    Console("'Play Match: Win'");
    Do("tap Play");
    Do("until state Aiming 30");
    EXPECT_TRUE(Record()["matchInProgress"].AsBool());
    // Left during a match that counts: the next launch takes it as lost.
    Launch();
    Do("wait 1");
    EXPECT_TRUE(RunShows("step 1, hearts 1/3"));
    EXPECT_FALSE(Record()["matchInProgress"].AsBool());
    bool reported = false;
    const Json events = Do("events");
    for (const Json& event : events["events"].Items()) {
        reported |=
            event["name"] == Json("victoryPathBattle") && event["params"]["result"] == Json("quit") && event["params"]["hearts"] == Json(1);
    }
    EXPECT_TRUE(reported) << events.Dump();

    // Left while swimming back: the figure stands on the start, and the map can be left again.
    Do("home");
    Console("'Play Match: Lose'");
    Do("tap Play");
    AwaitChoice();
    Do("tap BackToCheckpoint");
    Do("wait 1.5");
    Launch();
    Do("home");
    EXPECT_TRUE(RunShows("Active, step 0, hearts 1/3"));
    Do("tap Play");
    Do("until state PrepareAiming 30");
}

TEST_F(VictoryPathFlowTest, AChoiceThatLapsesWithTheRunLetsThePlayerLeaveTheMap) {
    FirstVisit();
    Console("'Set Hearts' 0");
    Do("tap Play");
    AwaitChoice();
    Do("skip 86401");
    ASSERT_TRUE(WaitFor(Map + std::string("/Safe/Top/Close"), 3));
    EXPECT_FALSE(ChoiceShows());
    Do("tap Close");
    Do("home");
}

TEST_F(VictoryPathFlowTest, ACheckpointChestPaysOnceEvenWhenTheGameIsLeftOnTheWay) {
    FirstVisit();
    for (int i = 0; i < 3; ++i) Console("'Play Match: Win'");
    EXPECT_EQ(Record()["owedChests"], Json::Parse("[1]"));

    // The map opens by itself after a relaunch, and the game is left while the figure is still on its way.
    Launch();
    Do("until text 'Next checkpoint in' 20");
    Do("wait 2.5");
    Launch();
    EXPECT_EQ(Record()["owedChests"], Json::Parse("[1]"));
    EXPECT_GT(Record()["shownStep"].AsInteger(), 0);

    const Json before = Do("state");
    Do("until text 'Driftwood Chest' 20");
    EXPECT_EQ(Record()["owedChests"], Json::Parse("[]"));
    Do("home");
    EXPECT_GT(Do("state")["money"].AsInteger(), before["money"].AsInteger());

    const Json after = Do("state");
    Launch();
    Do("home");
    EXPECT_EQ(Do("state")["money"], after["money"]);
    EXPECT_EQ(Record()["owedChests"], Json::Parse("[]"));
}

TEST_F(VictoryPathFlowTest, ARunEndsWithItsTimeAndTheNextStartsInTheNextWindow) {
    FirstVisit();
    Console("'Play Match: Win'");
    EXPECT_EQ(Record()["runId"].AsInteger(), 1);

    // A day on, the run is over; the button says so, and after a relaunch the end of the run shows by itself.
    Do("skip 86401");
    Do("wait 2");
    EXPECT_TRUE(RunShows("Waiting"));
    EXPECT_TRUE(Shows("Event"));
    Launch();
    Do("until text 'EVENT OVER' 20");
    Do("wait 1");
    Do("tap Continue");
    Do("wait 1");
    EXPECT_FALSE(Record()["finishedPending"].AsBool());

    Launch();
    Do("home");
    EXPECT_TRUE(Shows("Next in"));
    EXPECT_EQ(Record()["runId"].AsInteger(), 1);

    Do("skip 43200");
    Do("wait 2");
    EXPECT_TRUE(RunShows("Active, step 0, hearts 2/3"));
    EXPECT_EQ(Record()["runId"].AsInteger(), 2);
}

TEST_F(VictoryPathFlowTest, ACompletedRunPaysItsLastChestAndSaysSo) {
    FirstVisit();
    Console("'Set Step' 24");
    Console("'Play Match: Win'");
    EXPECT_TRUE(RunShows("Completed, step 25"));
    EXPECT_EQ(Record()["owedChests"], Json::Parse("[1,2,3,4,5,6]"));

    // The flow opens each owed chest on the map first, then the end of the run.
    Launch();
    Do("home");
    EXPECT_EQ(Record()["owedChests"], Json::Parse("[]"));
    EXPECT_FALSE(Record()["finishedPending"].AsBool());

    // Once its time is up, the button ends it and counts down to the next window, where the next run starts.
    Do("skip 86401");
    Do("wait 2");
    EXPECT_TRUE(RunShows("Waiting"));
    EXPECT_TRUE(Shows("Next in"));
    Do("skip 43200");
    Do("wait 2");
    EXPECT_TRUE(RunShows("Active, step 0"));
}

TEST_F(VictoryPathFlowTest, APayloadThatLeavesTheSwitchOutTurnsTheEventOffAndFreesPlay) {
    FirstVisit();
    Console("'Set Hearts' 0");
    EXPECT_TRUE(RunShows("hearts 0/3"));

    std::filesystem::create_directories(remote.Path() / "victory_path");
    std::ofstream(remote.Path() / "victory_path/victory_path.json")
        << R"({"maxHearts": 3, "startHearts": 2, "checkpointResetHearts": 1, "checkpointRefillHearts": 2, "rvReviveHearts": 2})";
    options.remoteConfigFolder = remote.Path();
    Launch();
    Do("home");
    EXPECT_FALSE(IsShown(HomeButton));
    Do("tap Play");
    Do("until state PrepareAiming");
}

}  // namespace
}  // namespace Kestrane
