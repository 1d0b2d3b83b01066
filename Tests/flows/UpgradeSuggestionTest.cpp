// The card under the selected arena that levels up the cheapest equipped item in one tap.
#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Scripts/progression/gear/GearStatManager.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

// Runs the whole game through driver commands and checks which equipped item the card suggests,
// what a tap on it costs and when the card is hidden. Stored values are set before launch, and
// gear is then changed directly through the live services. The card does not follow such changes
// by itself in these tests, so ReturnToHomePage comes between changing gear and reading
// Suggestion(). After a tap on the card, the next suggestion is read without leaving the page.
constexpr std::string_view Card = "UpgradeSuggestionCard/Container/Face";

class UpgradeSuggestionTest : public FlowTest {
protected:
    // Level 12 is enough for the card to show; the last test overrides it with 3, where the card
    // stays away.
    UpgradeSuggestionTest() { options.stored["_lvl"] = 12; }

    ItemUpgradeSuggestionController& Suggestion() { return Service<ItemUpgradeSuggestionController>(); }
    GearItem Weapon() { return Service<EquipmentManager>().TryGetEquipment(GearSlot::Weapon); }
    // The item goes into the gear database before it is equipped, and the same handle is returned,
    // so a test sees later level changes through it. Levels count from 0.
    GearItem WearHelmet(int level) {
        const GearItem item = GearFactory::GenerateGear(Asset<GearConfig>::Load("Shop/Gear/SteelPot"), GearRarity::Common, level, false);
        Service<GearDatabase>().AddGear(item);
        Service<EquipmentManager>().Equip(item);
        return item;
    }
    int Price(const GearItem& item) { return Service<GearStatManager>().GetLevelUpPrice(*item); }
    int64_t Money() { return Do("state")["money"].AsInteger(); }
    // Matches the end of the path, so the card is found wherever it hangs in the scene.
    bool CardShows() {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items())
            if (element["path"].AsString().ends_with(Card)) return true;
        return false;
    }
    void LaunchHome() {
        Launch();
        Do("home");
    }
    // The home page comes into view again, which chooses anew.
    void ReturnToHomePage() {
        Do("tap GearTab");
        Do("wait 0.5");
        Do("tap HomeTab");
        Do("wait 0.5");
    }
};

TEST_F(UpgradeSuggestionTest, OneTapBuysTheCheapestLevelOfAnEquippedItem) {
    options.stored["money"] = 5000;
    LaunchHome();
    const GearItem helmet = WearHelmet(0);
    // Without this the suggestion below would not show that the cheaper item wins.
    ASSERT_LT(Price(helmet), Price(Weapon()));
    ReturnToHomePage();
    EXPECT_EQ(Suggestion().Suggestion(), helmet);

    // Both are read before the tap, because the purchase changes the item's next price and the
    // health total.
    const int price = Price(helmet), health = Service<UpgradeManager>().GetStatValue(UpgradeType::Health);
    Do(Format("tap {0}", Card));
    EXPECT_EQ(helmet->CurrentLevel, 1);
    EXPECT_EQ(Money(), 5000 - price);
    EXPECT_GT(Service<UpgradeManager>().GetStatValue(UpgradeType::Health), health);
    Do("wait 1");
    EXPECT_TRUE(Contains(Do("ui").Dump(), Format("Level up {0}", Price(helmet))));

    Launch();  // The level was saved with the item.
    Do("home");
    EXPECT_EQ(Service<EquipmentManager>().TryGetEquipment(GearSlot::Hat)->CurrentLevel, 1);
}

TEST_F(UpgradeSuggestionTest, AnItemThatReachesItsCapGivesWayToTheNextOne) {
    options.stored["money"] = 50000;
    LaunchHome();
    const GearItem helmet = WearHelmet(7);  // Common items stop at the tenth level.
    // Counting from 0, the tenth level is 9: the helmet at 7 takes two taps to reach it and the
    // weapon at 8 takes one, after which nothing is left to suggest.
    Weapon()->CurrentLevel = 8;
    Weapon()->OnDataUpdate();
    ReturnToHomePage();
    ASSERT_EQ(Suggestion().Suggestion(), helmet);
    Do(Format("tap {0}", Card));
    EXPECT_EQ(helmet->CurrentLevel, 8);
    EXPECT_EQ(Suggestion().Suggestion(), helmet);
    Do(Format("tap {0}", Card));
    EXPECT_EQ(helmet->CurrentLevel, 9);
    EXPECT_EQ(Suggestion().Suggestion(), Weapon());
    Do("wait 1.5");  // The swap lets the card be tapped again once it has turned.
    Do(Format("tap {0}", Card));
    EXPECT_EQ(Weapon()->CurrentLevel, 9);
    EXPECT_FALSE(Suggestion().HasSuggestion());
    Do("wait 1");
    EXPECT_FALSE(CardShows());
}

TEST_F(UpgradeSuggestionTest, ShortOfMoneyNothingIsSpent) {
    options.stored["money"] = 10;
    LaunchHome();
    const GearItem weapon = Weapon();
    // An item is suggested even when the player cannot pay for it.
    ASSERT_EQ(Suggestion().Suggestion(), weapon);
    Do(Format("tap {0}", Card));
    Do("wait 1");
    EXPECT_EQ(weapon->CurrentLevel, 0);
    EXPECT_EQ(Money(), 10);
}

TEST_F(UpgradeSuggestionTest, ANewPlayerAndALockedArenaShowNoCard) {
    options.stored["_lvl"] = 3;
    options.stored["money"] = 5000;
    LaunchHome();
    EXPECT_FALSE(CardShows());
    Suggestion().SetCheatEnabled(true);  // The developer switch does not lift the lock on battles.
    EXPECT_FALSE(CardShows());

    // The new stored level takes effect with the second launch.
    options.stored["_lvl"] = 12;
    LaunchHome();
    EXPECT_TRUE(CardShows());
    Do("tap Next");
    Do("wait 1");
    EXPECT_FALSE(CardShows());
    EXPECT_TRUE(Suggestion().HasSuggestion());  // Kept for the way back.
    Do("tap Previous");
    Do("wait 1");
    EXPECT_TRUE(CardShows());
}

}  // namespace
}  // namespace Kestrane
