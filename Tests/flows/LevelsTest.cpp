#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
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

TEST_P(LevelsTest, AMatchIsPlayedToItsEnd) {
    Do("autoplay 0.5");
    EXPECT_TRUE(game->IsGameOver());
}

INSTANTIATE_TEST_SUITE_P(Arenas, LevelsTest, testing::Combine(testing::Range(0, 5), testing::Range(0, 3)));

class ArenaChangeTest : public DuelStage {};

TEST_F(ArenaChangeTest, TheArenaLeftBehindLetsGoOfItsLevelAndComesBackWhole) {
    BeginMatch(0);
    LevelsManager& levels = *FindInScenes<LevelsManager>();
    const std::weak_ptr<Template> first = Asset<Template>::Load(levels.GetArena(0).Variants.at(0).resourcesPath()).Shared();
    game->SetState(GameState::Menu);
    BeginMatch(1);
    EXPECT_TRUE(first.expired());
    BeginMatch(0);
    Do("autoplay 0.5");
    EXPECT_TRUE(game->IsGameOver());
}

}  // namespace
}  // namespace Kestrane
