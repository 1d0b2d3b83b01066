/*
 * Loads levels from a small made-up set of arenas and checks which variant comes up, what stays in
 * memory, and how bad settings are reported. The fixture adds its asset files first, because the
 * manager it spawns names them. The tests then ask for arenas by index and read the variant's name
 * in the ready callback.
 */
#include "Scripts/match/levels/LevelsManager.h"

#include "Engine/render/Mesh.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class LevelsManagerTest : public GameTest {
protected:
    LevelsManagerTest() {
        for (const std::string name : {"A1", "A2", "A3", "B1", "B2"}) {
            Assets::AddFile("Levels/" + name + ".json", R"({"LevelController": {"PlayerSide": "Side", "EnemySide": "Side"},
                                                           "children": [{"name": "Side", "LevelSide": {"Covers": "."}}]})");
        }
        Assets::AddFile("A.json", R"({"Name": "A", "AvailableVariants": [{"prefab": "A1"}]})");
        Assets::AddFile("T.json", R"({"Name": "T"})");
        // Arena 0 has three variants and arena 1 has two. The tutorial's variant has no file
        // behind it, which the test of a missing level relies on.
        Assets::AddFile("Arenas.json",
                        R"({"ArenaDatabase": ["A", "T"], "Tutorial": {"Data": "T", "Variants": [{"prefab": "Lost"}]}, "Arenas": [
            {"Data": "A", "Variants": [{"prefab": "A1"}, {"prefab": "A2"}, {"prefab": "A3"}]},
            {"Data": {"Name": "B"}, "Variants": [{"prefab": "B1"}, {"prefab": "B2"}]}]})");
        levels =
            &Spawn<LevelsManager>(R"({"LevelsManager": {"_arenaConfig": "Arenas", "_unlockTrophiesConfig": {"UnlockTrophies": [0]}}})");
    }
    // Joins the names in the order the levels become ready. The callback holds a reference to a
    // local, so it has to run before this returns.
    std::string Load(std::initializer_list<int> arenas) {
        std::string names;
        for (const int arena : arenas) levels->SetLevel(arena, [&] { names += levels->LevelTemplateName(); });
        return names;
    }

    Ref<LevelsManager> levels;
};

TEST_F(LevelsManagerTest, OneStoredCounterRotatesEveryArenaAndACheatSkipsIt) {
    // The counter holds the last index used, and the next is one more, modulo the arena's
    // variants. After A3 it is 2, so B takes 3 % 2 = 1, B2, and A goes on with 2, A3 again. Index
    // 9 is past the end and gives the last arena.
    EXPECT_EQ(Load({0, 0, 0, 9, 0, 0}), "A1A2A3B2A3A1");
    levels->CheatSetVariant(levels->GetArena(0), {"A1"});
    // B2 leaves the counter at 1. The cheat's A1 does not touch it, so A goes on with 2, A3.
    EXPECT_EQ(Load({1, 0, 0}), "B2A1A3");
    EXPECT_EQ(LocalStorage::GetInt("VariantCounterKey"), 2);
    // Earlier levels are gone after a frame, leaving one child.
    RunFrames();
    EXPECT_EQ(levels->Object().ChildCount(), 1);
}

TEST_F(LevelsManagerTest, TheNextLevelOfAnArenaLetsGoOfTheMeshesThatNothingUsesAndKeepsItsTemplates) {
    const auto loaded = [](const std::string& type, const std::string& path) {
        return std::ranges::count(AssetCache::Loaded(), std::pair(type, path)) > 0;
    };
    const std::string worn = "Models/Characters/Skins/Chef.glb#hat", kept = "Models/Characters/Skins/Chef.glb#head";
    // This handle keeps its mesh in use, while the next line drops its handle at once.
    const Asset<Mesh> wearing = Asset<Mesh>::Load(kept);
    Asset<Mesh>::Load(worn);
    Load({0, 0});
    RunFrames();
    EXPECT_FALSE(loaded("Mesh", worn));
    EXPECT_TRUE(loaded("Mesh", kept));
    EXPECT_TRUE(loaded("Template", "Levels/A1")) << "the arena's levels stay ready";
}

TEST_F(LevelsManagerTest, AMissingLevelIsNamedAndNeverReady) {
    // The callback fails the test if it is ever called.
    levels->SetTutorialLevel([] { ADD_FAILURE(); });
    EXPECT_EQ(TakeErrors(), "[Arenas] no variant prefab at Resources path 'Levels/Lost'\n");
    EXPECT_EQ(levels->CurrentLevel(), nullptr);
}

TEST_F(LevelsManagerTest, BadPayloadsListEveryProblem) {
    std::vector<std::string> problems;
    // Both checks add to one list, so a problem found early does not hide the later ones.
    EXPECT_FALSE(Asset<ArenaConfig>::Load("Arenas")->Validate({{"T", {}}, {"X", {}}, {"A", {{"A1"}, {"A9"}}}, {"A", {}}}, problems));
    // Equal neighbours are accepted: 50, 50 passes and only 50 to 40 is named.
    EXPECT_FALSE(ArenaUnlockTrophiesConfig().Validate({{5, 50, 50, 40}}, problems));
    EXPECT_EQ(problems,
              (std::vector<std::string>{"arena 'T' uses the tutorial, which is not allowed", "unknown arena 'X'",
                                        "unknown variant 'A9' in arena 'A'", "arena 'A' lists no variants",
                                        "the first arena must unlock at 0 trophies, not 5", "trophies decrease at index 3: 50 -> 40"}));
}

TEST(ArenaUnlockTrophies, TheLastThresholdUnlocksEverything) {
    ArenaUnlockTrophiesConfig config;
    config.UnlockTrophies = {0, 100, 300};
    // From 100 on arena 1 is open, and reaching the last threshold, 300, jumps to the highest
    // arena given, 4, not to 2.
    for (const auto& [trophies, arena] : {std::pair{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 4}}) {
        EXPECT_EQ(config.GetMaxUnlockedArena(trophies, 4), arena) << trophies;
    }
    // One below the next threshold, but no more than the second argument: 99 stays, 299 becomes
    // 150. The last arena has no bound.
    EXPECT_EQ(config.GetArenaTrophiesUpperBound(0, 150), 99);
    EXPECT_EQ(config.GetArenaTrophiesUpperBound(1, 150), 150);
    EXPECT_EQ(config.GetArenaTrophiesUpperBound(2, 150), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Kestrane
