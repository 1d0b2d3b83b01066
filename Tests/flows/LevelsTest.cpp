/*
 * Plays the arena levels to check their cover, their course to a finished match and their release
 * from memory. The parameterised fixture searches the arenas for the variant whose prefab is the
 * level under test, selects it and begins the match, so its tests start in a running duel. A
 * separate test switches between two arenas.
 */
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Scripts/match/bots/vision/BotHidingVision.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "TestPaths.h"
#include "Tests/flows/DuelStage.h"

#include <filesystem>

namespace Kestrane {
namespace {

/// The parameter is a level's name.
class LevelsTest : public DuelStage, public testing::WithParamInterface<std::string> {
protected:
    LevelsTest() {
        for (int index = 0; index < std::ssize(levels.Arenas()); ++index) {
            const Arena& arena = levels.GetArena(index);
            for (const ArenaVariant& variant : arena.Variants) {
                if (variant.prefab != GetParam()) continue;
                // Selected before BeginMatch, which is given the arena's index but not the
                // variant.
                levels.CheatSetVariant(arena, variant);
                BeginMatch(index);
                return;
            }
        }
        // A level file that no arena lists is reported here instead of passing unplayed.
        ADD_FAILURE() << GetParam() << " is in none of the arenas that are played";
    }

    LevelsManager& levels = *FindInScenes<LevelsManager>();
};

/// Every level file but the training range's, so that a new level is played as soon as it is there.
std::vector<std::string> ArenaLevels() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KESTRANE_SOURCE_DIR "/Assets/Levels"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "Range") names.push_back(entry.path().stem().string());
    // directory_iterator promises no order; sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

TEST_P(LevelsTest, TheBotFindsCoverAndEveryMovingWallHidesItStanding) {
    Player().WaitUntil([&] { return game->HidingEnemy().CurrentHidingState() == BotHidingState::InCover; }, "the bot in cover", 12);

    const BotHidingLevelData& masks = FindInScenes<BotHidingVision>()->LevelData();
    // Walls count from 1: three covers give walls 1 to 3, and a level without any skips the loop.
    for (int wall = 1; wall <= std::ssize(levels.CurrentLevel()->EnemyMovingCovers); ++wall) {
        for (const int walkingPose : {1, 2}) EXPECT_FALSE(masks.FindFullyCoveredOffsets(walkingPose, wall).empty()) << "wall " << wall;
    }
}

TEST_P(LevelsTest, AMatchIsPlayedToItsEnd) {
    Do("autoplay 0.5");
    EXPECT_TRUE(game->IsGameOver());
}

// File names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arenas, LevelsTest, testing::ValuesIn(ArenaLevels()), [](const auto& level) { return level.param; });

class ArenaChangeTest : public DuelStage {};

TEST_F(ArenaChangeTest, TheArenaLeftBehindLetsGoOfItsLevelAndComesBackWhole) {
    BeginMatch(0);
    LevelsManager& levels = *FindInScenes<LevelsManager>();
    // The temporary Asset dies with this statement, so the weak pointer expires once the game lets
    // go too.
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
