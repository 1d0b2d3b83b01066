/*
 * Checks how GearStatProvider looks up stat rows, rarity colours and slot icons, and what it does
 * when a key is absent or doubled. Make fills a provider from JSON text, and Item supplies the
 * gear item that a stat lookup takes its slot and rarity from. Lookups without an entry log an
 * error and return an empty result, while a doubled key throws.
 */
#include "Scripts/progression/gear/GearStatManager.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Sprite.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct GearStatProviderTest : GameTest {
    /// A provider as its file gives it, with the lists in `extra` added to two stat rows, one colour and one icon.
    static std::unique_ptr<GearStatProvider> Make(std::string_view extra = "") {
        auto provider = std::make_unique<GearStatProvider>();
        // Format turns each doubled brace into a single one, and {0} to {2} take the extra
        // entries. At most one of the three is filled, so each mistake is tested by itself.
        const std::string text = Format(R"({{
          "slotStatRarity": [{{"Slot": "Hat", "StatRarityData": [{{"Rarity": "Common", "StatData": {{"MaxLevel": 10, "BaseStat": 15}}}},
                                                                  {{"Rarity": "Epic", "StatData": {{"MaxLevel": 25, "BaseStat": 41}}}}]}}
                             {0}],
          "rarityColors": [{{"Rarity": "Epic", "BaseColor": "#B45CFF", "BorderGradientDark": "#6E2BC4", "Gradient": ["#FFFFFF", "#DB9EFF00"]}}
                           {1}],
          "slotIcons": [{{"Slot": "Hat", "Icon": "Icons/slot_hat"}} {2}]
        }})",
                                        extra == "slotStatRarity" ? R"(, {"Slot": "Hat", "StatRarityData": [{"Rarity": "Epic"}]})" : "",
                                        extra == "rarityColors" ? R"(, {"Rarity": "Epic", "BaseColor": "#FFFFFF"})" : "",
                                        extra == "slotIcons" ? R"(, {"Slot": "Hat", "Icon": "Icons/slot_shoes"})" : "");
        Populate(*provider, Json::Parse(text), JsonForm::Authored);
        return provider;
    }

    /// The one item of the test, changed to that slot and rarity.
    const GearData& Item(GearSlot slot, GearRarity rarity) {
        // Any slot other than Hat gets the boots, so only Hat and Shoes can be asked for here.
        item.Config = Asset<GearConfig>::Load(slot == GearSlot::Hat ? "Shop/Gear/SteelPot" : "Shop/Gear/TrailBoots");
        item.Rarity = rarity;
        return item;
    }

    // Item returns a reference to this one object, so a later call also changes what an earlier
    // one returned.
    GearData item;
};

TEST_F(GearStatProviderTest, EachKeyFindsItsStatsColoursAndIcon) {
    const auto provider = Make();
    EXPECT_EQ(provider->GetStatData(Item(GearSlot::Hat, GearRarity::Epic)).BaseStat, 41);
    EXPECT_EQ(provider->GetStatData(Item(GearSlot::Hat, GearRarity::Common)).MaxLevel, 10);

    const RarityColor* epic = provider->GetRarityColorData(GearRarity::Epic);
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(epic->BaseColor, *Color::FromHex("#B45CFF"));
    EXPECT_EQ(epic->BorderGradientDark, *Color::FromHex("#6E2BC4"));
    EXPECT_EQ(epic->HighlightColor, Color::White) << "a colour that the file leaves out is white";
    // The end of the gradient is the second of its two colours, with its alpha of 00 kept.
    EXPECT_EQ(epic->Gradient.Evaluate(1), *Color::FromHex("#DB9EFF00"));

    EXPECT_EQ(provider->GetSlotIcon(GearSlot::Hat), Asset<Sprite>::Load("Icons/slot_hat"));
}

TEST_F(GearStatProviderTest, AKeyWithoutAnEntryIsAnErrorAndGivesNothing) {
    const auto provider = Make();
    EXPECT_EQ(provider->GetRarityColorData(GearRarity::Legendary), nullptr);
    // The errors are taken after each lookup, so that each text holds the message of that lookup
    // alone.
    EXPECT_EQ(TakeErrors(), "Legendary has no color data\n");
    EXPECT_FALSE(provider->GetSlotIcon(GearSlot::Shoes));
    EXPECT_EQ(TakeErrors(), "Shoes has no icon\n");
    // The caller still gets a stat row it can read, with a MaxLevel of 0.
    EXPECT_EQ(provider->GetStatData(Item(GearSlot::Shoes, GearRarity::Common)).MaxLevel, 0);
    EXPECT_EQ(TakeErrors(), "Shoes Common is not a key\n");
}

// The three lists are read together, so a key given twice in any of them stops every lookup, not only those of its own list.
TEST_F(GearStatProviderTest, AKeyGivenTwiceInAnyListIsAMistakeThatStopsEveryLookup) {
    for (const auto& [list, key] : {std::pair{"slotStatRarity", "Hat Epic"}, {"rarityColors", "Epic"}, {"slotIcons", "Hat"}}) {
        // A new provider for each list keeps the mistake of one round out of the next.
        const auto provider = Make(list);
        try {
            provider->GetSlotIcon(GearSlot::Hat);
            ADD_FAILURE() << list << " with a key twice was taken";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(Format("{0} is given twice in {1}", key, list)), std::string::npos) << error.what();
        }
        // The lookup above has already thrown once. The later ones must throw as well and not work
        // on tables that were left half built.
        EXPECT_THROW(provider->GetRarityColorData(GearRarity::Epic), AssetError) << list;
        EXPECT_THROW(provider->GetStatData(Item(GearSlot::Hat, GearRarity::Common)), AssetError) << list;
    }
}

}  // namespace
}  // namespace Kestrane
