#include "Engine/core/Format.h"
#include "Engine/platform/Window.h"
#include "Engine/render/Readback.h"
#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/collectibles/LevelVision.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/levels/ArenaConfig.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelSpecialItems.h"
#include "Scripts/match/rails/MovingRail.h"
#include "TestPaths.h"
#include "Tests/support/GameTest.h"

#include <filesystem>

namespace Kestrane {
namespace {

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, EveryTemplateLoads) {
    std::vector<std::string> paths;
    std::string allText;
    for (const char* folder : {"Scenes", "Levels", "Templates", "Effects", "UI/Widgets"}) {
        for (const std::string& file : Assets::List(folder)) {
            if (!file.ends_with(".json")) continue;
            paths.push_back(file.substr(0, file.rfind('.')));
            allText += Assets::ReadFile(file);
        }
    }
    for (const std::string& path : paths) {
        // A part of another template may lack its parameters or its neighbours by itself; it is loaded with the whole.
        const bool isPart = allText.find("\"use\": \"" + path + '"') != std::string::npos || Assets::ReadJson(path).Find("params");
        if (isPart) continue;
        EXPECT_NO_THROW(Template::Load(path)->Build()) << path;
    }
}

TEST_F(ShippedContentTest, EveryLevelBelongsToOneArenaWhoseFilesExist) {
    std::vector<std::string> listed;
    for (const Asset<ArenaData>& arena : Asset<ArenaConfig>::Load("Config/Arenas/ArenaConfig")->ArenaDatabase) {
        for (const std::string& path : {arena->Picture, arena->CollectibleSpawnConfig})
            EXPECT_TRUE(path.empty() || Assets::Exists(path)) << path;
        for (const ArenaVariant& variant : arena->AvailableVariants) listed.push_back(variant.resourcesPath() + ".json");
    }
    std::ranges::sort(listed);
    EXPECT_EQ(listed, Assets::List("Levels"));
}

class ShippedLevelTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    ShippedLevelTest() { level.Init(); }

    template <class T>
    std::vector<T*> All() const {
        return level.Object().GetComponentsInChildren<T>();
    }

    bool Announces(SpecialItemType type) const {
        const auto* special = level.Object().GetComponent<LevelSpecialItems>();
        return special && std::ranges::count(special->Items(), type) > 0;
    }

    /// The pickup spots behind one side's row of props, seen from just behind that row as the game sees the player's.
    std::vector<CollectibleSpot> SpotsOnSide(const SceneObject& side, float playerX = 0) {
        const float behind = side.Position().z + 2.3f;
        auto& vision = Spawn<LevelVision>(Format(R"({{"rotation": [0, 180, 0], "LevelVision": {{"visionCamera": ".", "levelOffsetZ": {0}}},
            "Camera": {{"output": "OnDemand", "orthographic": true, "layers": "Props", "farClip": 6}}}})",
                                                 behind));
        RunFrames(2);
        std::vector<CollectibleSpot> spots;
        vision.AnalyzeLevel(level.MoveBound, 0.5f, 1,
                            [&](const BarrierData& data) { spots = data.GetAllCollectibleSpawnPositions(playerX); });
        RunFrames(Readback::Latency);
        vision.Object().Destroy();
        return spots;
    }

    Window window{{.offscreen = true}};
    LevelController& level = Prefab<LevelController>::Load("Levels/" + GetParam()).Instantiate();
};

TEST_P(ShippedLevelTest, AnnouncesItsSpecialItems) {
    EXPECT_EQ(Announces(SpecialItemType::MovingWall), !All<MovingRail>().empty());
    EXPECT_EQ(Announces(SpecialItemType::ArmorPlates), !All<Armor>().empty());
}

TEST_P(ShippedLevelTest, PickupsFindSpotsInCoverAndInTheOpen) {
    const std::vector<CollectibleSpot> spots = SpotsOnSide(level.PlayerSide->Object());
    const auto open = std::ranges::count(spots, DangerLevel::Uncovered, &CollectibleSpot::danger);
    EXPECT_GE(open, 2);
    EXPECT_GE(std::ssize(spots) - open, 4);
}

// Safe cover is about 1.9 m wide and reaches 1.1 m, medium cover 0.9 m wide. The player's side offers both, so that the player
// chooses; the bot's side only narrow cover, which a shot or two opens, so that a player who looks for the bot finds it.
TEST_P(ShippedLevelTest, ThePlayerChoosesCoverAndTheBotHasNarrowCover) {
    constexpr float NoPlayer = 1e6f;  // leaves in the spots that the player would stand on
    const std::vector<CollectibleSpot> ours = SpotsOnSide(level.PlayerSide->Object(), NoPlayer);
    EXPECT_GE(std::ranges::count(ours, DangerLevel::Safe, &CollectibleSpot::danger), 1);
    EXPECT_GE(std::ranges::count(ours, DangerLevel::Medium, &CollectibleSpot::danger), 1);
    if (GetParam() == "Range") return;  // whose far side holds targets, not a hider

    const std::vector<CollectibleSpot> theirs = SpotsOnSide(level.EnemySide->Object(), NoPlayer);
    EXPECT_GE(std::ranges::count(theirs, DangerLevel::Medium, &CollectibleSpot::danger), 1);
    for (const Ref<SceneObject>& cover : level.EnemyCovers) {
        if (!cover->GetComponent<MovingCoverHidingSpot>()) {
            EXPECT_LE(cover->LocalScale().x, 1.3f) << cover->Name();
        }
    }
}

// The player hides close in front of the rifle's rest, and the bot within a few steps of its row of props.
TEST_P(ShippedLevelTest, CoversLieWhereEachSideHides) {
    float botZ = 0;
    const Json bots = Assets::ReadJson("Templates/Match/Bots");
    for (const Json& body : bots["children"].Items())
        if (body["name"].AsString() == "EnemyHiding") botZ = body["position"].Items().at(2).AsFloat();
    ASSERT_GT(botZ, 0);
    ASSERT_FALSE(level.Covers.empty());
    for (const auto& cover : level.Covers) {
        EXPECT_GE(cover->Position().z, 4.5f) << cover->Name();
        EXPECT_LE(cover->Position().z, 8.0f) << cover->Name();
    }
    for (const auto& cover : level.EnemyCovers) EXPECT_NEAR(cover->Position().z, botZ, 5.0f) << cover->Name();
}

TEST_P(ShippedLevelTest, PropsStandStillAsleepAndAwake) {
    RunSeconds(3);
    for (ChunkGraphManager* prop : All<ChunkGraphManager>()) {
        EXPECT_TRUE(prop->Asleep()) << prop->Object().Name();
        prop->WakeUp();
    }
    std::vector<std::pair<SceneObject*, Vec3>> places;
    for (ChunkNode* chunk : All<ChunkNode>()) places.emplace_back(&chunk->Object(), chunk->Object().LocalPosition());
    ASSERT_FALSE(places.empty());

    RunSeconds(8);  // Long enough for every rail to turn round.
    for (const auto& [chunk, place] : places) EXPECT_LT(glm::distance(chunk->LocalPosition(), place), 0.08f) << chunk->Name();
}

/// Every file in the levels folder, so that a new level is tested as soon as it is there.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KESTRANE_SOURCE_DIR "/Assets/Levels"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::ValuesIn(ShippedLevels()), [](const auto& level) { return level.param; });

}  // namespace
}  // namespace Kestrane
