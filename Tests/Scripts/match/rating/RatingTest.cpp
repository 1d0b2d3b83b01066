/*
 * Checks what a win or loss is worth, how the trophy count is stored and repaired, and when arena
 * progress is reported. Start binds the levels and bot ratings as services before it spawns the
 * RatingHelper. Trophies and used scripted rewards live in LocalStorage, so what a test writes
 * there before Start is what the helper finds.
 */
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/opponents/BotRatingProvider.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct RatingTest : GameTest {
    RatingHelper& Start() {
        app.Services().Bind(Spawn<LevelsManager>(R"({"QVKAnalyticsHelper": {}, "LevelsManager": {
            "_arenaConfig": "Config/Arenas/ArenaConfig", "_unlockTrophiesConfig": {"UnlockTrophies": [0, 25, 125, 500, 900]}}})"));
        app.Services().Bind(botRatings);
        return Spawn<RatingHelper>(
            R"({"RatingHelper": {"Rating": {"ID": "trophies"}, "_scriptedTrophyListConfig": {"ScriptedTrophyList": [30, 25]}}})");
    }

    BotRatingProvider botRatings;
};

TEST_F(RatingTest, AWinPaysByTheDifferenceAndALossAlways20) {
    // Equal ratings pay 100, and a gap of 1500 moves that by 82 either way, to 182 for the weaker
    // winner and 18 for the stronger.
    for (const auto& [winner, loser, reward] : {std::array{700, 700, 100}, {0, 1500, 182}, {1500, 0, 18}, {500, 650, 111}, {350, 99, 81}}) {
        EXPECT_EQ(RatingHelper::CalculateReward(winner, loser).winner, reward);
        EXPECT_EQ(RatingHelper::CalculateReward(winner, loser).loser, 20);
    }
}

TEST_F(RatingTest, OnlyANewPlayersWinsUseUpTheScriptedRewards) {
    RatingHelper& rating = Start();
    EXPECT_EQ(rating.GetReward(0, 0, true).winner, 30);
    // This call is not a win, so the second scripted reward, 25, must still be there afterwards.
    rating.GetReward(0, 0, false);
    EXPECT_EQ(rating.GetReward(0, 0, true).winner, 25);
    EXPECT_EQ(rating.GetReward(0, 0, true).winner, 100);

    // Clearing the storage makes the script unused again, so the 100 below can only come from the
    // level.
    LocalStorage::DeleteAll();
    LocalStorage::SetLevel(4);
    EXPECT_EQ(Start().GetReward(0, 0, true).winner, 100);
}

TEST_F(RatingTest, ATrophyCountBelowNothingReadsAsNoneAndLeavesTheFirstArenaOpen) {
    LocalStorage::SetInt("trophies", -1);
    RatingHelper& rating = Start();
    EXPECT_EQ(rating.PlayerRating(), 0);
    EXPECT_EQ(rating.Rating().DisplayValue(), 0);
    EXPECT_EQ(app.Services().Get<LevelsManager>().MaxUnlockedArena(rating.PlayerRating()), 0);
    EXPECT_TRUE(Logged("'trophies' held -1"));
    rating.AddRating(20, "test");
    // The sum starts from the repaired 0; from the stored -1 it would be 19.
    EXPECT_EQ(LocalStorage::GetInt("trophies"), 20);
}

TEST_F(RatingTest, EachTenthOfAnArenaIsReportedOnce) {
    RatingHelper& rating = Start();
    const auto eventsOf = [&](int amount) {
        events.clear();
        rating.AddRating(amount, "test");
        return std::ssize(events);
    };
    const auto plain = eventsOf(2);
    // From 2 to 45 trophies: ten tenths of the first arena, each 2.5 wide, and two of the next,
    // which runs from 25 to 125, at 35 and 45.
    EXPECT_EQ(eventsOf(43), plain + 12);
    EXPECT_EQ(rating.CurrentLeague(), 1);
    EXPECT_EQ(rating.TryGetUserSegmentTrophyProgress()->percentToNextArena, 20);
    eventsOf(-45);
    // Falling back to 0 does not forget the tenths already reported, so the second climb adds no
    // events.
    EXPECT_EQ(eventsOf(45), plain);
}

}  // namespace
}  // namespace Kestrane
