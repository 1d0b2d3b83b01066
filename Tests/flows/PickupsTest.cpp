/*
 * Plays a match up to the Hiding state, moves the player onto the collectibles found there, and
 * checks that MatchInfo ends up with exactly the sums those items announced.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/match/collectibles/LevelCollectibleItem.h"
#include "Tests/flows/DuelStage.h"

namespace Kestrane {
namespace {

using Pickups = DuelStage;

TEST_F(Pickups, AppearOnTheBotsTurnAndPayOnce) {
    BeginMatch();
    game->SetState(GameState::Hiding);
    WaitFor(GameState::Hiding);
    Player().Wait(0.2);
    const auto items = FindAllInScenes<LevelCollectibleItem>();
    ASSERT_GE(items.size(), 2u);
    ASSERT_LE(items.size(), 3u);

    float money = 0, trophies = 0;
    for (const LevelCollectibleItem* item : items) {
        EXPECT_FALSE(item->Data().collected);
        if (item->Data().currencyType == CurrencyType::Money) money += item->Data().amount;
        if (item->Data().currencyType == CurrencyType::Trophy) trophies += item->Data().amount;
    }
    // The second pass goes back to items already collected, so one that paid twice would push the
    // totals past the sums.
    for (int pass = 0; pass < 2; ++pass) {
        for (const LevelCollectibleItem* item : items) {
            // Multiplying by {1, 0, 1} drops the item's height, which puts the player at y = 0.
            game->Player().Object().SetPosition(item->Object().Position() * Vec3{1, 0, 1});
            Player().Wait(0.1);
            EXPECT_TRUE(item->Data().collected);
        }
    }
    EXPECT_FLOAT_EQ(MatchInfo::Current().CollectibleMoneyMultiplier, money);
    EXPECT_FLOAT_EQ(MatchInfo::Current().CollectibleTrophyReward, trophies);
}

}  // namespace
}  // namespace Kestrane
