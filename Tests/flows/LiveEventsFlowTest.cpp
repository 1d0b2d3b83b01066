#include "Engine/core/Format.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"
#include "Scripts/home/headshot_league/HeadshotLeagueTable.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

using Goal = WeeklyMissionGoalType;

class LiveEventsFlow : public FlowTest {
protected:
    static WeeklyMissions& Missions() { return Service<WeeklyMissions>(); }
    static HeadshotLeagueManager& League() { return Service<HeadshotLeagueManager>(); }
    static int Balance(CurrencyType type) { return Service<CurrenciesManager>().GetCurrency(type).Value(); }
    static size_t GearCount() { return Service<GearDatabase>().GearDictionary().size(); }

    void LaunchAsVeteran(int battles = 30) {
        options.stored["_lvl"] = battles;
        options.stored["booster_intro_seen"] = 1;
        options.stored["special_ammo_inventory"] = R"({"entries":[],"introSeen":true})";
        Launch();
        Do("home");
    }
    /// A veteran who has seen both events' intros.
    void LaunchIntroduced() {
        SkipLiveEventIntros();
        LaunchAsVeteran();
    }
    void Tap(const std::string& what) {
        Do("until tappable '" + what + "' 15");
        Do("wait 0.6");
        Do("tap '" + what + "'");
    }
    /// A real duel, played by touches, then back home through whatever the return brings.
    bool PlayDuel() {
        Tap("Play");
        const bool won = Do("autoplay 1")["won"] == Json(true);
        Do("home");
        return won;
    }
    int Progress(std::string_view id) {
        for (const auto& mission : Missions().GetActiveMissions()) {
            if (mission.Id == id) return mission.Progress;
        }
        ADD_FAILURE() << "no mission " << id;
        return -1;
    }
    std::vector<Json> PopupsShown() {
        std::vector<Json> shown;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items()) {
            if (event["name"] == Json("popupShown")) shown.push_back(event["params"]["popupID"]);
        }
        return shown;
    }
};

TEST_F(LiveEventsFlow, EachEventUnlocksAtItsBattleCountWithItsIntro) {
    LaunchAsVeteran(19);
    EXPECT_FALSE(League().HasLeagueSession());
    EXPECT_FALSE(Missions().HasActiveWeek());
    Do("events");

    PlayDuel();  // the 20th: the league opens, and introduces itself before its first table
    EXPECT_TRUE(League().HasActiveLeague());
    EXPECT_TRUE(LocalStorage::GetBool("HL_LeagueIntroSeen"));
    EXPECT_EQ(PopupsShown(), std::vector<Json>{Json("headshot_league")});
    EXPECT_FALSE(Missions().HasActiveWeek());

    LocalStorage::SetLevel(24);
    PlayDuel();  // the 25th: the first week
    ASSERT_TRUE(Missions().HasActiveWeek());
    EXPECT_TRUE(LocalStorage::GetBool("weeklyMissionIntroSeen"));
    // The league's table comes too when that duel's headshots raised the player's rank.
    const std::vector<Json> shown = PopupsShown();
    EXPECT_EQ(std::ranges::count(shown, Json("weekly_missions")), 1);
    EXPECT_TRUE(std::ranges::all_of(shown, [](const Json& id) { return id == Json("weekly_missions") || id == Json("headshot_league"); }));
    EXPECT_EQ(Progress("login_3"), 1);
    EXPECT_EQ(Progress("play_10"), 0);  // the battle that unlocked it came before the week
}

TEST_F(LiveEventsFlow, RealPlayMovesEveryGoal) {
    options.stored["trophies"] = 220;
    options.stored["money"] = 60000;
    LaunchIntroduced();

    Tap("FreeMoney");  // a rewarded video
    Do("wait 10");
    Tap("ChestTrack");
    Tap("Collect");
    for (const char* step : {"GearTab", "Items/SteelPot", "Equip", "HatSlot", "Upgrade", "Close"}) Tap(step);
    for (const char* step : {"HomeTab", "ChestTrack", "Collect", "GearTab", "ToMerge"}) Tap(step);
    for (const char* step : {"Items/SteelPot", "Items/SteelPot", "Items/SteelPot", "Confirm", "Continue", "HomeTab"}) Tap(step);
    Do("skip 86400");  // the next day, counted at the next return home
    const bool won = PlayDuel();

    EXPECT_EQ(Progress("videos_3"), 1);
    EXPECT_EQ(Progress("chests_3"), 2);
    EXPECT_EQ(Progress("level_up_3"), 1);
    EXPECT_GT(Progress("spend_5000"), 0);
    EXPECT_EQ(Progress("merge_2"), 1);
    EXPECT_EQ(Progress("login_3"), 2);
    EXPECT_EQ(Progress("play_10"), 1);
    EXPECT_EQ(Progress("win_5"), won ? 1 : 0);
}

TEST_F(LiveEventsFlow, ClaimsAndMilestonesPayOnceAlsoAcrossAKill) {
    LaunchIntroduced();
    Do("console WeeklyMissions 'Set Progress' WinBattles 15");
    Do("console WeeklyMissions 'Set Progress' PlayBattles 25");
    Tap("WeeklyMissionsButton/Face");
    for (int claim = 0; claim < 4; ++claim) {
        Tap("CLAIM");
        Do("wait 2.5");
    }
    EXPECT_EQ(Missions().GetPointsTotal(), 300);
    EXPECT_ANY_THROW(Do("tap CLAIM"));

    const size_t gearBefore = GearCount();
    Tap("Track/Step1/Chest");
    Do("until tappable Collect 15");
    const size_t gearAfter = GearCount();
    EXPECT_GT(gearAfter, gearBefore);  // granted before it is shown
    Launch();                          // killed on the chest screen
    Do("home");
    EXPECT_EQ(GearCount(), gearAfter);
    EXPECT_EQ(Missions().GetMilestones()[0].State, MissionRowState::Claimed);
    EXPECT_EQ(Missions().GetMilestones()[1].State, MissionRowState::Claimable);
    EXPECT_EQ(Missions().GetPointsTotal(), 300);
}

TEST_F(LiveEventsFlow, GoOnABattleMissionStartsADuel) {
    LaunchIntroduced();
    Tap("GearTab");
    Tap("HomeTab");
    Tap("WeeklyMissionsButton/Face");
    Do("until tappable GO");
    const Json screen = Do("ui");
    const auto& elements = screen["elements"].Items();
    const auto go = std::ranges::find(elements, Json("GO"), [](const Json& element) { return element["text"]; });
    ASSERT_NE(go, elements.end());
    const auto& rect = (*go)["rect"].Items();  // the first, "Play 10 battles"
    Do(Format("tap {0} {1}", rect[0].AsInteger() + rect[2].AsInteger() / 2, rect[1].AsInteger() + rect[3].AsInteger() / 2));
    Do("until state PrepareAiming 40");
}

TEST_F(LiveEventsFlow, ReSortedRowsClaimTheMissionsTheyShow) {
    LaunchIntroduced();
    Do("console WeeklyMissions 'Set Progress' WinBattles 15");
    Tap("WeeklyMissionsButton/Face");
    Tap("CLAIM");
    Do("wait 2.5");
    Do("console WeeklyMissions 'Set Progress' PlayBattles 10");
    Tap("Info");  // coming back from the rules re-sorts the rows
    Tap("Got it");
    Tap("CLAIM");
    Do("wait 2.5");
    Tap("CLAIM");
    Do("wait 2.5");
    EXPECT_EQ(Missions().GetPointsTotal(), 210);
    EXPECT_EQ(Missions().GetMissionsClaimedCount(), 3);
}

TEST_F(LiveEventsFlow, AnEndedWeekCollectsItsChestsAndTheNextWeekStarts) {
    LaunchIntroduced();
    Do("console WeeklyMissions 'Set Progress' WinBattles 15");  // 150 points, never claimed
    Do("console WeeklyMissions 'Forward (hours)' 170");
    Launch();  // the week ran out while the game was closed
    Tap("CollectAll");
    Tap("Collect");  // the one chest that the claimed points reach
    Do("home");
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::WeeklyMissionIDSaveKey), 2);
    EXPECT_TRUE(Missions().HasTimeLeft());
    EXPECT_EQ(Missions().GetPointsTotal(), 0);
    EXPECT_EQ(Progress("login_3"), 1);
}

TEST_F(LiveEventsFlow, AWeekThatEndsWhileItsPopupIsOpenKeepsWhatWasCompleted) {
    LaunchIntroduced();
    Do("console WeeklyMissions 'Set Progress' WinBattles 15");
    Tap("WeeklyMissionsButton/Face");
    Do("until tappable CLAIM");
    Do("console WeeklyMissions 'Forward (hours)' 170");
    Do("until tappable CollectAll");
    EXPECT_EQ(Missions().GetPointsTotal(), 150);  // claimed for the player, not dropped with the week

    Tap("Close");  // opened before the end: closing does not finish the week
    Do("wait 1");
    EXPECT_TRUE(Missions().HasFinishedWeekAwaitingClear());
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::WeeklyMissionIDSaveKey), 1);
}

TEST_F(LiveEventsFlow, AfterAWeekAwayBothEventsPayWhatWasEarnedAndStartAgain) {
    LaunchIntroduced();
    Do("console WeeklyMissions 'Set Progress' WinBattles 15");  // 150 points, never claimed: one chest
    Do("console League 'Add Headshots' 200");                   // first place: two chests
    const size_t gearBefore = GearCount();

    Do("skip 605000");  // the phone slept past both ends
    PlayDuel();         // the way home pays the league and starts the next; the week waits for its chest
    EXPECT_EQ(League().TournamentId(), 2);
    EXPECT_TRUE(Missions().HasFinishedWeekAwaitingClear());
    EXPECT_EQ(Missions().GetPointsTotal(), 150);
    Tap("WeeklyMissionsButton/Face");
    Tap("CollectAll");
    Tap("Collect");
    Do("home");
    EXPECT_GT(GearCount(), gearBefore);
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::WeeklyMissionIDSaveKey), 2);
    EXPECT_TRUE(Missions().HasTimeLeft());
    EXPECT_EQ(Missions().GetPointsTotal(), 0);
    EXPECT_EQ(League().TournamentId(), 2);
    EXPECT_TRUE(League().HasActiveLeague());
    EXPECT_EQ(League().PlayerTournamentHeadshots(), 0);

    const size_t gearAfter = GearCount();
    Launch();
    Do("home");
    EXPECT_EQ(GearCount(), gearAfter);
    EXPECT_EQ(LocalStorage::GetInt(WeeklyMissions::WeeklyMissionIDSaveKey), 2);
    EXPECT_EQ(League().TournamentId(), 2);
}

TEST_F(LiveEventsFlow, ALeagueThatEndsWhileItsTableIsOpenGoesStraightToItsResult) {
    LaunchIntroduced();
    Tap("LeagueButton/Face");
    Do("wait 1");
    Do("console League 'Forward (hours)' 200");
    Tap("Continue");  // no prize without a headshot
    Do("wait 1");
    EXPECT_EQ(League().TournamentId(), 2);
    Tap("Close");  // the next league's table
    Do("home");
    EXPECT_TRUE(League().HasActiveLeague());
}

TEST_F(LiveEventsFlow, InfoWaitsUntilTheClimbHasSettled) {
    LaunchIntroduced();
    Tap("LeagueButton/Face");  // the first look notes the rank
    Do("wait 2");
    Tap("Close");
    Do("console League 'Add Headshots' 200");
    Do("events");

    Tap("LeagueButton/Face");  // the table opens on the climb
    Do("wait 0.3");            // the player's old row is floating while the list moves under it
    Do("tap Info");
    EXPECT_EQ(PopupsShown(), std::vector<Json>{Json("headshot_league")});
    Do("wait 2.5");
    Do("tap Info");  // settled: the rules open, and the table comes back after them
    EXPECT_EQ(PopupsShown(), std::vector<Json>{Json("headshot_league_info")});
    Tap("Got it");
    Do("until tappable Close 5");
    EXPECT_EQ(League().PlayerRank(), 1);
    EXPECT_EQ(LocalStorage::GetInt(HeadshotLeagueManager::LastSeenLeagueRankPrefKey), 1);
}

// The rules of an event close only by their own button, which the driver's way home has to know.
TEST_F(LiveEventsFlow, TheWayHomeLeadsOutOfEitherEventsRules) {
    LaunchIntroduced();
    for (const char* button : {"LeagueButton/Face", "WeeklyMissionsButton/Face"}) {
        SCOPED_TRACE(button);
        Tap(button);
        Tap("Info");
        Do("until tappable 'Got it' 5");
        Do("home");
        Do("until tappable Play 5");
    }
}

TEST_F(LiveEventsFlow, TheLeagueTableGroupsItsRowsByPrize) {
    LaunchIntroduced();
    Tap("LeagueButton/Face");
    Do("wait 2");
    std::vector<std::string> headers;  // In list order, each with the number of rows under it.
    for (const ScrollTextHeader* header : FindAllInScenes<ScrollTextHeader>()) {
        const SceneObject& list = *header->Object().Parent();
        int rows = 0;
        for (int next = header->Object().SiblingIndex() + 1; next < list.ChildCount(); ++next, ++rows) {
            if (list.Child(next).GetComponent<ScrollTextHeader>()) break;
        }
        headers.push_back(header->Object().GetComponentInChildren<Text>()->GetText() + " " + std::to_string(rows));
    }
    ASSERT_EQ(headers.size(), 3u);
    headers.back().resize(headers.back().rfind(' '));  // However large the field.
    EXPECT_EQ(headers, (std::vector<std::string>{"Chest rewards 3", "Money rewards 7", "No rewards"}));
}

TEST_F(LiveEventsFlow, TheLeagueClimbsPaysItsPrizeOnceAndStartsAgain) {
    LaunchIntroduced();
    Tap("LeagueButton/Face");  // the first look notes the rank
    Do("wait 2");
    Tap("Close");
    const int firstRank = LocalStorage::GetInt(HeadshotLeagueManager::LastSeenLeagueRankPrefKey);
    ASSERT_GT(firstRank, 1);

    Do("console League 'Add Headshots' 200");
    Do("events");
    PlayDuel();  // the climb shows by itself on the way home
    EXPECT_EQ(PopupsShown(), std::vector<Json>{Json("headshot_league")});
    EXPECT_EQ(League().PlayerRank(), 1);
    EXPECT_EQ(League().SimulationTurns(), 1);  // the bots answered the duel
    EXPECT_EQ(League().PlayerTournamentHeadshots(), 200 + MatchInfo::Current().PlayerHeadshots());
    EXPECT_EQ(LocalStorage::GetInt(HeadshotLeagueManager::LastSeenLeagueRankPrefKey), 1);

    Do("console League 'Forward (hours)' 200");
    const size_t gearBefore = GearCount();
    Launch();
    Tap("Collect");  // the final result: two elite chests
    Do("until tappable Collect 15");
    EXPECT_GT(GearCount(), gearBefore);
    const size_t gearAfter = GearCount();
    Launch();  // killed on the chest screen
    Do("home");
    EXPECT_EQ(GearCount(), gearAfter);
    EXPECT_TRUE(League().HasActiveLeague());
    EXPECT_EQ(League().TournamentId(), 2);
    EXPECT_EQ(League().PlayerTournamentHeadshots(), 0);
}

}  // namespace
}  // namespace Kestrane
