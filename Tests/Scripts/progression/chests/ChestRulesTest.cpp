/*
 * Checks the chest track, which tells what trophy count the next chest needs, and the random draw
 * of a chest's items. The track tests write small JSON files into Assets and then move the track
 * on through OnStageCollected, since trophies alone leave it where it is. The draw tests build a
 * factory from two slot sets and read each chest's slot and rarity tables from a file made for
 * that draw.
 */
#include <gtest/gtest.h>

#include "Engine/core/Strings.h"
#include "Scripts/progression/chests/ChestsData.h"
#include "Scripts/progression/skins/GearConfig.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// The steps of the two tables differ in kind: tutorialStages holds absolute trophy counts, whereas
// each arenaConfigs entry is a distance that repeats, such as 150 more trophies per chest.
struct ChestTrackTest : GameTest {
    ChestTrackTest() {
        Assets::AddFile("Chest.json", R"({"type": "PredefinedChestConfig", "chestName": "Test Chest"})");
        Assets::AddFile("Track.json", R"({
            "tutorialStages": [{"Trophies": 30, "ChestConfig": "Chest"}, {"Trophies": 60, "ChestConfig": "Chest"},
                               {"Trophies": 100, "ChestConfig": "Chest"}],
            "arenaConfigs": [{"Trophies": 150, "ChestConfig": "Chest"}, {"Trophies": 200, "ChestConfig": "Chest"},
                             {"Trophies": 250, "ChestConfig": "Chest"}]})");
        Assets::AddFile("ArenasOnly.json", R"({ "arenaConfigs": [{"Trophies": 90, "ChestConfig": "Chest"}]})");
        Assets::AddFile("Empty.json", R"({})");
        track = Asset<ChestsData>::Load("Track").Get();
    }
    const ChestsData* track = nullptr;
};

TEST_F(ChestTrackTest, OnlyCollectingMovesTheTrackOn) {
    ChestStage stage = track->GetCurrentStage();
    EXPECT_EQ(stage.TrophiesAtStart, 0);
    EXPECT_EQ(stage.Trophies, 30);
    EXPECT_FLOAT_EQ(stage.GetProgress(29), 29.0f / 30);
    EXPECT_EQ(track->GetCollectableCount(29), 0);
    // 65 passes the thresholds 30 and 60 but not 100.
    EXPECT_EQ(track->GetCollectableCount(65), 2);
    EXPECT_EQ(track->GetCollectableCount(420), 5);  // Three fixed chests, then (420 - 100) / 150 of the first arena.
    EXPECT_EQ(track->GetCurrentStage().Trophies, 30) << "trophies alone change nothing";

    // The first fixed chest is collected with -1 as the arena. The next stage then runs from 30 to
    // 60.
    ChestsData::OnStageCollected(30, -1);
    stage = track->GetCurrentStage();
    EXPECT_EQ(stage.TrophiesAtStart, 30);
    EXPECT_EQ(stage.Trophies, 60);
    // (45 - 30) / 30 is 0.5. Counts outside the stage are clamped: 10 would give a negative share
    // and 90 would give 2.
    EXPECT_FLOAT_EQ(stage.GetProgress(45), 0.5f);
    EXPECT_FLOAT_EQ(stage.GetProgress(10), 0);
    EXPECT_FLOAT_EQ(stage.GetProgress(90), 1);
}

// The arena's step is the one unlocked when the last chest was collected, and the stage's own threshold is what counts.
TEST_F(ChestTrackTest, PastTheFixedChestsTheArenaOfTheLastCollectionSetsTheStep) {
    // Arena 2 has a step of 250, so the next chest is at 400 + 250 = 650, and 900 trophies cover
    // (900 - 400) / 250 = 2 chests.
    ChestsData::OnStageCollected(400, 2);
    const ChestStage stage = track->GetCurrentStage();
    EXPECT_EQ(stage.TrophiesAtStart, 400);
    EXPECT_EQ(stage.Trophies, 650);
    EXPECT_EQ(track->GetCollectableCount(900), 2);

    ChestsData::OnStageCollected(650, 9);  // Beyond the table: its last arena.
    EXPECT_EQ(track->GetCurrentStage().Trophies, 900);
}

// With neither table there is no chest to wait for, and the requirement is 0.
TEST_F(ChestTrackTest, TheFirstChestIsTheFirstFixedOneOrElseTheFirstArenaStep) {
    EXPECT_EQ(track->FirstChestTrophyRequirement(), 30);
    EXPECT_EQ(Asset<ChestsData>::Load("ArenasOnly")->FirstChestTrophyRequirement(), 90);
    EXPECT_EQ(Asset<ChestsData>::Load("Empty")->FirstChestTrophyRequirement(), 0);
}

// The counter gives each chest a file name of its own, so one draw cannot load the tables of
// another. It is static and so runs on across tests.
std::vector<GearItem> Draw(const GearFactory& factory, const std::string& tables) {
    static int chests = 0;
    const std::string name = "Drawn" + std::to_string(++chests);
    Assets::AddFile(name + ".json", R"({"type": "RandomChestConfig", "chestName": "Drawn", "itemCount": 20, )" + tables + "}");
    return Asset<ChestConfig>::Load(name)->GetItemData(factory);
}

SlotSet SetOf(const std::string& element) { return {{{1, Asset<GearConfig>::Load("Shop/Gear/" + element)}}}; }

using ChestDrawTest = GameTest;

TEST_F(ChestDrawTest, ADrawnChestTakesItsRowsByRunningSumAndSkipsASlotWithoutItems) {
    // These sets cover the slots Hat and Weapon; Shoes stays without one, which the last draw
    // below relies on.
    const GearFactory factory({SetOf("SteelPot"), SetOf("Whisper")});
    for (const GearItem& item : Draw(factory, R"("slotsProbabilities": [{"slot": "Weapon", "probability": 0.3}],
                                               "rarityProbabilities": [{"rarity": "Epic", "probability": 1}])")) {
        EXPECT_EQ(item->Slot(), GearSlot::Weapon);  // What a table leaves over goes to its last row.
        EXPECT_EQ(item->Rarity, GearRarity::Epic);
        EXPECT_TRUE(item->CurrentLevel == 0 && !item->WasViewed);
    }
    // Past a running sum of 1, a row is never drawn.
    for (const GearItem& item :
         Draw(factory, R"("slotsProbabilities": [{"slot": "Hat", "probability": 1}, {"slot": "Weapon", "probability": 0.5},
                                                                         {"slot": "Hat", "probability": 0.5}],
                                               "rarityProbabilities": [{"rarity": "Common", "probability": 1}])"))
        EXPECT_EQ(item->Slot(), GearSlot::Hat);
    // An empty slot table yields an empty chest, not an error or a default slot.
    EXPECT_TRUE(Draw(factory, R"("slotsProbabilities": [], "rarityProbabilities": [{"rarity": "Common"}])").empty());

    const std::vector<GearItem> drawn = Draw(factory, R"("slotsProbabilities": [{"slot": "Shoes", "probability": 0.5},
                                                                                {"slot": "Hat", "probability": 0.5}],
                                                         "rarityProbabilities": [{"rarity": "Great", "probability": 1}])");
    // Items drawn for Shoes are dropped, not drawn again, so the chest ends up short. With 20
    // independent draws at one half each, the chance that all fall on the same slot is about 1 in
    // 500,000.
    EXPECT_GT(drawn.size(), 0u);
    EXPECT_LT(drawn.size(), 20u);
    for (const GearItem& item : drawn) EXPECT_EQ(item->Slot(), GearSlot::Hat);
    EXPECT_TRUE(Contains(TakeErrors(), "Drawn names the slot Shoes, which has no slot set"));
}

}  // namespace
}  // namespace Kestrane
