/*
 * Checks how ToAnalyticsItem splits the stat of a gear item between the damage and health of an
 * analytics item. The expected numbers come from a GearStatManager built on the shipped configs,
 * so retuning the gear does not break the test.
 */
#include "Scripts/progression/gear/GearAnalytics.h"

#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using GearAnalyticsTest = GameTest;

TEST_F(GearAnalyticsTest, AnItemReportsItsStatAsDamageOrHealthOrNeither) {
    // This hat names no effect. Its slot alone must not make its stat count as health.
    Assets::AddFile("Shop/Gear/Plain.json", R"({"type": "GearConfig", "id": 990, "Slot": "Hat", "elementName": "Plain Cap"})");
    const GearStatManager stats(*Asset<GearStatProvider>::Load("Config/Gear/GearStatProvider"),
                                *Asset<GearPriceByLevelConfig>::Load("Config/Gear/GearPriceByLevelConfig"),
                                *Asset<GearPriceFactorConfig>::Load("Config/Gear/GearPriceFactorConfig"));
    // Builds each item as Rare at level 2, the same as cap and rifle below, so that their stat
    // values can be compared.
    const auto reported = [&](std::string_view element) {
        const GearData item{
            .Rarity = GearRarity::Rare, .CurrentLevel = 2, .Config = Asset<GearConfig>::Load("Shop/Gear/" + std::string(element))};
        const AnalyticsItem described = ToAnalyticsItem(item, stats);
        return std::make_pair(described.damage, described.health);
    };
    const GearData cap{.Rarity = GearRarity::Rare, .CurrentLevel = 2, .Config = Asset<GearConfig>::Load("Shop/Gear/FieldCap")};
    const GearData rifle{.Rarity = GearRarity::Rare, .CurrentLevel = 2, .Config = Asset<GearConfig>::Load("Shop/Gear/OldFaithful")};
    // With a stat of 0 the expected pair for the cap would be (0, 0), the same as for an item
    // without a stat.
    ASSERT_GT(stats.GetStatValue(cap), 0);
    EXPECT_EQ(reported("FieldCap"), std::make_pair(0, stats.GetStatValue(cap)));
    EXPECT_EQ(reported("OldFaithful"), std::make_pair(stats.GetStatValue(rifle), 0));
    EXPECT_EQ(reported("Plain"), std::make_pair(0, 0)) << "No effect, no stat.";
}

}  // namespace
}  // namespace Kestrane
