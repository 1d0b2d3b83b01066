/*
 * Runs the headshot league from its unlock to its end on a simulated clock, with bots whose random
 * ranges are mostly narrowed to one value so that scores can be worked out by hand. The manager
 * builds its field of bots from the config, steps them after a battle and for elapsed hours, and
 * saves its state in LocalStorage, from which a new manager restores it. Tests therefore change
 * the clock, the config or the stored record and then compare ranks, scores and turns. The last
 * test plays the shipped config instead.
 */
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// Makes a bot type whose ordinary step adds exactly 1, as both the value and the chance are fixed
// at 1. Callers pass ranges with equal ends to fix the start and the caps too. The steps taken at
// a cap keep the defaults of BotData.
Asset<BotData> BotType(int count, BotData::IntRange start, BotData::IntRange total, BotData::IntRange daily) {
    auto type = std::make_shared<BotData>();
    type->count = count;
    type->startHeadshotRange = start;
    type->maxHeadshotsTotalRange = total;
    type->maxHeadshotsDailyRange = daily;
    type->normalIncreaseValueRange = {1, 1};
    type->normalIncreaseChanceRange = {1, 1};
    return type;
}

// Holds a small league of two filled bot types and one empty type. Tests change config after the
// manager is built and expect it to notice, so config is declared before league and outlives it.
class HeadshotLeagueTest : public GameTest {
protected:
    HeadshotLeagueTest() {
        config.unlockMatchCount = 20;
        config.botTypes = {BotType(3, {5, 5}, {50, 50}, {10, 10}), BotType(0, {}, {}, {}), BotType(2, {0, 0}, {3, 3}, {1, 1})};
        config.rankRewards = {{CurrencyType::EliteChest, 2}, {CurrencyType::Gem, 40}, {CurrencyType::Money, 0}};
        Relaunch();
    }
    // Replaces the manager, as a restart of the app would; what survives comes from LocalStorage.
    void Relaunch() { league.emplace(config); }
    // Sets the level to the unlock count, then asks for a session, which is how a league starts in
    // most of the tests here.
    void Begin() {
        LocalStorage::SetLevel(config.unlockMatchCount);
        league->EnsureLeagueSessionIfUnlocked();
    }
    std::vector<int> Scores() const {
        std::vector<int> scores;
        for (const auto& bot : league->Bots()) scores.push_back(bot.totalHeadshots);
        return scores;
    }
    // Writes straight into the live bots without saving, so the scores would be lost on a
    // Relaunch(). The list must not be longer than the field, as the index is not checked.
    void SetScores(std::vector<int> scores) {
        for (size_t i = 0; i < scores.size(); ++i) const_cast<TournamentBotRuntime&>(league->Bots()[i]).totalHeadshots = scores[i];
    }

    LeagueData config;
    std::optional<HeadshotLeagueManager> league;
};

TEST_F(HeadshotLeagueTest, StartsAtTheUnlockWithItsWholeField) {
    // One below the unlock count of 20, so there must be no session yet.
    LocalStorage::SetLevel(19);
    league->EnsureLeagueSessionIfUnlocked();
    EXPECT_FALSE(league->HasLeagueSession());
    EXPECT_TRUE(league->IsHeadshotLeagueProgressLocked());

    Begin();
    ASSERT_TRUE(league->HasActiveLeague());
    ASSERT_EQ(league->Bots().size(), 5u);  // 3, none and 2
    // Ids run from 1 through the whole field in the order of the types; the type with a count of 0
    // takes up no number.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(league->Bots()[i].leagueBotId, i + 1);
    EXPECT_EQ(league->Bots()[0].archetype, config.botTypes[0]);
    EXPECT_EQ(league->Bots()[4].archetype, config.botTypes[2]);
    EXPECT_EQ(Scores(), (std::vector{5, 5, 5, 0, 0}));
    // The starting headshots count towards the first day too.
    EXPECT_EQ(league->Bots()[0].dailyHeadshots, 5);
    EXPECT_EQ(league->Bots()[3].GetLeaderboardDisplayName(), "Player_4");
    EXPECT_EQ(league->LeagueEndsAtUtc(), Launch().AddDays(7));
    EXPECT_EQ(EventsNamed("headShotTournamentStarted").at(0)["hs_tournament_id"].AsInteger(), 1);

    const Json stored = Json::Parse(LocalStorage::GetString(TournamentPersistence::SaveKey));
    EXPECT_EQ(stored["tournamentId"].AsInteger(), 1);
    // Launch is at noon UTC on 4 January, and the league lasts seven days.
    EXPECT_EQ(stored["leagueEndsUtcIso"].AsString(), "2027-01-11T12:00:00.0000000Z");
    EXPECT_EQ(stored["bots"].Items().size(), 5u);
    // The rolled cap is saved with the bot, so a restart can keep it instead of rolling again.
    EXPECT_EQ(stored["bots"].Items()[0]["rolledMaxTotal"].AsInteger(), 50);
}

TEST_F(HeadshotLeagueTest, RanksPutThePlayerAheadOfEqualBotsAndPayTheFirstRanks) {
    // The field is built when the league starts, so replacing the types before Begin() is enough.
    config.botTypes = {BotType(4, {0, 0}, {50, 50}, {10, 10})};
    Begin();
    SetScores({15, 12, 9, 12});
    league->CheatAddPlayerTournamentHeadshots(12);
    // One bot has 15. Bots 2 and 4 also have 12, but the player goes ahead of equals, which gives
    // rank 2; among themselves equal bots follow their ids.
    EXPECT_EQ(league->PlayerRank(), 2);

    std::vector<LeaderboardRowSnapshot> rows;
    league->CopySortedLeaderboard(rows);
    std::vector<std::pair<int, int>> table;  // headshots and bot id, 0 for the player
    for (const auto& row : rows) table.emplace_back(row.Headshots, row.Bot ? row.Bot->leagueBotId : 0);
    EXPECT_EQ(table, (std::vector<std::pair<int, int>>{{15, 1}, {12, 0}, {12, 2}, {12, 4}, {9, 3}}));
    EXPECT_EQ(rows[4].Rank, 5);

    EXPECT_EQ(league->GetRewardForRank(1)->RewardType, CurrencyType::EliteChest);
    EXPECT_EQ(league->GetRewardForRank(2)->Amount, 40);
    EXPECT_FALSE(league->GetRewardForRank(3));  // an amount of 0
    EXPECT_FALSE(league->GetRewardForRank(4));
    EXPECT_FALSE(league->GetRewardForRank(0));
    EXPECT_EQ(league->TryGetHeadshotTournamentAnalytics()->place, 2);
}

TEST_F(HeadshotLeagueTest, BotStepsKeepToTheirCaps) {
    struct Case {
        const char* what;
        int total, daily;
        bool overflow;
        int totalAfter, dailyAfter;
    };
    // Below both caps a step adds 1 to each count. At the daily cap of 10 the total takes the cap
    // step of 2: 30 + 2 = 32. At the total cap of 50 without overflow, the 2 goes to the daily
    // count alone: 3 + 2 = 5. With overflow the step of 3 goes to both: 50 + 3 and 3 + 3.
    const Case cases[] = {
        {"a normal step adds to both", 30, 5, false, 31, 6},
        {"at the daily cap the cap step adds, and the daily count stays", 30, 10, false, 32, 10},
        {"at the total cap it does not grow", 50, 3, false, 50, 5},
        {"overflow passes the total cap", 50, 3, true, 53, 6},
    };
    for (const Case& test : cases) {
        auto type = BotType(1, {0, 0}, {50, 50}, {10, 10});
        type->maxHeadshotsReachedIncreaseValue = 2;
        type->maxHeadshotsReachedIncreaseChance = 1;
        type->maxTotalHeadshotsReachedIncreaseValue = 3;
        type->maxTotalHeadshotsReachedIncreaseChance = 1;
        TournamentBotRuntime bot = TournamentBotRuntime::Create(type);
        bot.totalHeadshots = test.total;
        bot.dailyHeadshots = test.daily;
        bot.SimulateStep(test.overflow);
        EXPECT_EQ(std::pair(bot.totalHeadshots, bot.dailyHeadshots), std::pair(test.totalAfter, test.dailyAfter)) << test.what;
    }
    EXPECT_THROW(TournamentBotRuntime::Create(nullptr), std::invalid_argument);
}

TEST_F(HeadshotLeagueTest, MatchesCountHeadshotsAndStepTheBots) {
    Begin();
    MatchInfo::Current().PlayerCombat.hs = 3;
    league->OnBattleSettled();
    EXPECT_EQ(league->PlayerTournamentHeadshots(), 3);
    // One settled battle is one turn, in which every bot gains 1: 5 becomes 6 and 0 becomes 1.
    EXPECT_EQ(Scores(), (std::vector{6, 6, 6, 1, 1}));
    EXPECT_EQ(league->SimulationTurns(), 1);

    // Restored as it was; after the end nothing counts.
    Relaunch();
    EXPECT_EQ(league->PlayerTournamentHeadshots(), 3);
    EXPECT_EQ(Scores(), (std::vector{6, 6, 6, 1, 1}));
    // Exactly seven days after the start the league has ended. The match still holds 3 headshots,
    // so a count that went on would show 6.
    WallClock::Advance(TimeSpan::FromDays(7));
    league->OnBattleSettled();
    EXPECT_EQ(league->PlayerTournamentHeadshots(), 3);
    EXPECT_TRUE(league->HasFinishedLeagueAwaitingClear());
}

TEST_F(HeadshotLeagueTest, ElapsedHoursStepTheBotsAndANewLocalDayResetsTheirDailyCounts) {
    WallClock::SetUtcOffset(TimeSpan::FromHours(-12));  // noon UTC is midnight here
    WallClock::Set(Launch().AddHours(-2.5));            // 21:30 local
    Begin();
    SetScores({0, 0, 0, 0, 0});
    for (auto& bot : const_cast<std::vector<TournamentBotRuntime>&>(league->Bots())) bot.dailyHeadshots = 8;

    WallClock::Set(Launch().AddHours(2).AddMinutes(10));  // 02:10 the next day
    league->TickOfflineSimulationNow();
    // From 21:30 to 02:10 is 4 hours 40 minutes, which gives four whole steps.
    EXPECT_EQ(league->SimulationTurns(), 4);
    // The first two steps fill the daily cap of 10; the reset before 23:30-00:30 lets two more count.
    EXPECT_EQ(Scores()[0], 4);
    EXPECT_EQ(league->Bots()[0].dailyHeadshots, 2);

    // The rest of the hour is dropped: the next hours count from 02:10.
    WallClock::Advance(TimeSpan::FromMinutes(55));
    // 55 minutes are less than an hour. Had the 40 minutes left over before been kept, the 95
    // together would have made a fifth step.
    league->TickOfflineSimulationNow();
    EXPECT_EQ(league->SimulationTurns(), 4);
}

TEST_F(HeadshotLeagueTest, EachLeagueTakesTheNextNumberAndAChangedFieldStartsOver) {
    Begin();
    // Stores a last seen rank, so that the check after ClearLeague() has something to find
    // removed.
    league->PersistLastSeenLeagueSnapshot(3, 7);
    league->ClearLeague();
    EXPECT_FALSE(league->HasLeagueSession());
    EXPECT_FALSE(LocalStorage::HasKey(HeadshotLeagueManager::LastSeenLeagueRankPrefKey));
    // Five of the six rows are listed. The player, "p", has 0 headshots and stands fourth, ahead
    // of the two bots that also have 0.
    EXPECT_EQ(EventsNamed("headShotTournamentFinished").at(0)["hs_leaderboard_top"].AsString(),
              R"({"t":["b","b","b","p","b"],"h":[5,5,5,0,0],"n":0})");

    Relaunch();  // a record without bots only carries the number
    EXPECT_FALSE(league->HasLeagueSession());
    league->EnsureLeagueSessionIfUnlocked();
    EXPECT_EQ(league->TournamentId(), 2);

    // The new field would have 3 + 3 = 6 bots, while the record holds 5. The whole record is
    // dropped, its number with it, so the next league is number 1 again.
    config.botTypes[2]->count = 3;  // the stored field no longer fits
    Relaunch();
    EXPECT_FALSE(league->HasLeagueSession());
    EXPECT_FALSE(LocalStorage::HasKey(TournamentPersistence::SaveKey));
    league->EnsureLeagueSessionIfUnlocked();
    EXPECT_EQ(league->TournamentId(), 1);
}

TEST_F(HeadshotLeagueTest, FastForwardMovesTheEndAndSimulatesTheHours) {
    Begin();
    league->CheatFastForwardSimulatedTimeHours(3);
    // The clock stands still; the end moves towards it instead, by the hours skipped.
    EXPECT_EQ(league->LeagueEndsAtUtc(), Launch().AddDays(7).AddHours(-3));
    EXPECT_EQ(league->SimulationTurns(), 3);
    league->CheatFastForwardSimulatedTimeHours(2);
    // Turns add up over calls: 3 + 2 = 5.
    EXPECT_EQ(league->SimulationTurns(), 5);
    // A further 168 hours go past what is left of the seven days, so the league is finished and
    // waits to be cleared.
    league->CheatFastForwardSimulatedTimeHours(24 * 7);
    EXPECT_TRUE(league->HasFinishedLeagueAwaitingClear());
}

TEST_F(HeadshotLeagueTest, AKeenPlayerCanWinTheShippedLeague) {
    const LeagueData& shipped = *Asset<LeagueData>::Load("Config/LiveEvents/League/LeagueData");
    ASSERT_EQ(HeadshotLeagueManager::ExpandComposition(shipped).size(), 49u);
    // Plays seven days of eight battles and returns the player's final rank. BeginNewLeague()
    // starts afresh, so the second run does not carry on with the league saved by the first.
    const auto playWeek = [&](int headshotsPerDay) {
        HeadshotLeagueManager run(shipped);
        LocalStorage::SetLevel(shipped.unlockMatchCount);
        run.BeginNewLeague();
        for (int day = 0; day < 7; ++day) {
            for (int match = 0; match < 8; ++match) {
                // The difference of two rounded-down running totals spreads the day's headshots
                // without losing any: 10 over 8 matches gives 1, 1, 1, 2, 1, 1, 1, 2. With 1 a
                // day, the last match gets it.
                MatchInfo::Current().PlayerCombat.hs = headshotsPerDay * (match + 1) / 8 - headshotsPerDay * match / 8;
                run.OnBattleSettled();
            }
            // Seven times 23.9 hours is 167.3, just under the 168 of the league, so it is still
            // running when the rank is read.
            WallClock::Advance(TimeSpan::FromHours(23.9));
            run.TickOfflineSimulationNow();
        }
        return run.PlayerRank();
    };
    EXPECT_EQ(playWeek(10), 1);
    EXPECT_GT(playWeek(1), 10);
}

}  // namespace
}  // namespace Kestrane
