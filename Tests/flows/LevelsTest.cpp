#include <sstream>

#include "Engine/scene/Scenes.h"
#include "Scripts/match/bots/vision/BotHidingVision.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Tests/flows/DuelStage.h"

namespace Kestrane {
namespace {

/// The parameter is an arena's index and the index of one of its levels.
class LevelsTest : public DuelStage, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    LevelsTest() {
        const auto [index, variant] = GetParam();
        const Arena& arena = levels.GetArena(index);
        levels.CheatSetVariant(arena, arena.Variants.at(size_t(variant)));
        BeginMatch(index);
    }

    LevelsManager& levels = *FindInScenes<LevelsManager>();
};

TEST_P(LevelsTest, TheBotFindsCoverAndEveryMovingWallHidesItStanding) {
    Player().WaitUntil([&] { return game->HidingEnemy().CurrentHidingState() == BotHidingState::InCover; }, "the bot in cover", 12);

    const BotHidingLevelData& masks = FindInScenes<BotHidingVision>()->LevelData();
    for (int wall = 1; wall <= std::ssize(levels.CurrentLevel()->EnemyMovingCovers); ++wall) {
        for (const int walkingPose : {1, 2}) EXPECT_FALSE(masks.FindFullyCoveredOffsets(walkingPose, wall).empty()) << "wall " << wall;
    }
}

TEST_P(LevelsTest, ShootingAtTheBotWhereverItHidesEndsTheMatch) {
    const auto canShoot = [&] { return game->State() == GameState::Aiming && !game->HidingEnemy().RagdollActive(); };
    for (int shot = 0; shot < 60 && !game->IsGameOver(); ++shot) {
        Player().WaitUntil([&] { return canShoot() || game->IsGameOver(); }, "the player's turn", 60);
        if (canShoot()) ShootAt(CentreOf(game->HidingEnemy().Chest()));
        Player().Wait(1.6);
    }
    EXPECT_TRUE(game->IsGameOver());

    // A bot whose every cover has been holed reports it, and panics.
    std::istringstream errors(TakeErrors());
    for (std::string line; std::getline(errors, line);) EXPECT_TRUE(line.ends_with("No results!")) << line;
}

INSTANTIATE_TEST_SUITE_P(Arenas, LevelsTest, testing::Combine(testing::Range(0, 5), testing::Range(0, 3)));

}  // namespace
}  // namespace Kestrane
