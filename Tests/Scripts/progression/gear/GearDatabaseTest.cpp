/*
 * Checks how GearDatabase repairs stored items when it loads them. The test writes a dictionary
 * under the save key, builds a database over it and reads the items back.
 */
#include "Scripts/progression/gear/GearDatabase.h"

#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using GearDatabaseTest = GameTest;

TEST_F(GearDatabaseTest, AnItemOfARarityOrLevelThatCannotBeIsKeptAsTheNearestThatCan) {
    OrderedMap<int, GearData> stored;
    const auto put = [&](int id, int rarity, int level) {
        // The cast lets through numbers that no rarity has, as a damaged save might.
        stored.TryAdd(id, GearData{.Id = id, .SkinElementId = 100, .Rarity = GearRarity(rarity), .CurrentLevel = level});
    };
    put(0, 2, 4);
    put(1, 99, -3);
    put(2, -1, 7);
    LocalStorage::SetDictionary(GearDatabase::SaveKey, stored);

    // The database is made only after the dictionary is stored, since it has to find the items
    // there.
    const GearDatabase database(Asset<GearConfig>::Load("Shop/Gear/OldFaithful"));
    ASSERT_EQ(database.GearDictionary().size(), 3u);
    const auto kept = [&](int id) {
        const GearData& item = **database.GearDictionary().Find(id);
        return std::make_pair(item.Rarity, item.CurrentLevel);
    };
    EXPECT_EQ(kept(0), std::make_pair(GearRarity::Rare, 4));
    // Each field is mended by itself: 99 comes down to Legendary and -3 comes up to 0.
    EXPECT_EQ(kept(1), std::make_pair(GearRarity::Legendary, 0));
    EXPECT_EQ(kept(2), std::make_pair(GearRarity::Common, 7));
    EXPECT_TRUE(Logged("Gear 1 held rarity 99 and level -3"));
    EXPECT_FALSE(Logged("Gear 0 held"));
}

}  // namespace
}  // namespace Kestrane
