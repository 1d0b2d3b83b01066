/*
 * Checks the skin shop from card to character: previewing, buying, selecting, notification badges
 * and resetting, and after that the skin database beneath it. The fixture builds a stage with a
 * player and a showroom figure, binds their components as services and then spawns the shop page
 * on top. Shopper stands in for wallet, worn gear and top-up offers, so a test sets the balance
 * and sees what the shop asked for. Clicks go through the real handlers, followed by enough game
 * time for the page to react. Purchases and the selection are read back from LocalStorage.
 */
#include <set>

#include "Engine/ui/Button.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/ports/ITopUp.h"
#include "Scripts/progression/skins/CharacterSkinManager.h"
#include "Scripts/progression/skins/SkinManager.h"
#include "Scripts/progression/skins/SkinsDatabase.h"
#include "Scripts/progression/skins/shop/ShopItemUI.h"
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"
#include "Scripts/progression/skins/shop/ShopPreviewModel.h"
#include "Scripts/progression/skins/shop/ShopTabUI.h"
#include "Scripts/progression/skins/shop/SkinShopUI.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// IDs of skins, which serve as card positions too. Scout is free, Ranger costs money and Empress
// needs trophies.
constexpr int Scout = 0, Ranger = 1, Empress = 29;

// Plays the wallet, the worn gear and the top-up offer at once. It always wears one helmet, so the
// tests can see whether gear stays on over a skin.
struct Shopper : Tracked, IWallet, IWornGear, ITopUp {
    bool ShowTopUpOfferGem(const std::string&, int) override { return false; }
    int money = 0, trophies = 0;
    bool offersTopUp = false;
    // The amount missing at the last money offer, kept so that a test can check the sum.
    int lacked = 0;
    Asset<GearConfig> helmet = Asset<GearConfig>::Load("Shop/Gear/SteelPot");

    int Money() const override { return money; }
    int Trophies() const override { return trophies; }
    void Spend(int amount, const std::string&) override {
        money -= amount;
        // The shop has to hear of a new balance. A test that needs the same after setting a field
        // directly must call OnChanged itself.
        OnChanged();
    }
    std::vector<const GearConfig*> WornGear() const override { return {helmet.Get()}; }
    bool ShowTopUpOfferMoney(const std::string&, int missingAmount) override {
        lacked = missingAmount;
        return offersTopUp;
    }
};

struct SkinShopTest : GameTest {
    Shopper shopper;
    Ref<SceneObject> stage, page;
    Ref<SkinShopUI> shop;

    SkinShopTest() {
        // The shopper is bound before anything is spawned, since the stage and the page both rely
        // on these services.
        app.Services().Bind(shopper).As<IWallet, IWornGear, ITopUp>();
        stage = &Spawn(R"({"QVKAnalyticsHelper": {}, "SkinManager": {"playerSkinsVisualisations": ["Player", "PreviewCharacter"]},
            "children": [{"name": "Player", "use": "Templates/Characters/Figure", "active": false}, {"use": "Templates/Skins/Showroom"}]})");
        // The stage components are bound before the page is spawned, because the page works on
        // them.
        Bind<SkinManager>();
        Bind<ShopPreviewModel>();
        Bind<ShopPreviewCamera>();
        shop = &Spawn<SkinShopUI>(R"({"Canvas": {}, "children": [{"use": "Templates/Skins/SkinShop"}]})");
        page = &shop->Object();
        // Lets the page finish opening before a test touches it.
        RunSeconds(2);
    }

    template <class T>
    void Bind() {
        app.Services().Bind(*stage->GetComponentInChildren<T>());
    }
    // Uses the ID as the place in the list, which holds only while the skins are numbered without
    // gaps. Cards of an inactive page are found too.
    ShopItemUI& Card(int id) const { return *page->GetComponentInChildren<ShopTabUI>(Inactive::Include)->Items().at(id); }
    void Pick(int id) {
        // Calls the handler directly, so a card can be picked without scrolling it into view.
        Card(id).OnClicked(Card(id));
        RunSeconds(0.6);
    }
    void Press(std::string_view button) {
        // OnClick would also run on a hidden button, so this makes sure that a player could have
        // pressed it.
        ASSERT_TRUE(Shows(button)) << button;
        page->Find(button)->GetComponent<Button>()->OnClick();
        RunSeconds(0.6);
    }
    bool Shows(std::string_view name) const { return page->Find(name)->IsActiveInHierarchy(); }
    std::string TextOf(std::string_view name) const { return page->Find(name)->GetComponent<Text>()->GetText(); }
    bool Wears(const std::string& part, const std::string& mesh) const {
        return stage->Find(part)->GetComponent<MeshRenderer>()->GetMesh() == Asset<Mesh>::Load("Models/Characters/" + mesh);
    }
    int Badges() const {
        int total = 0;
        // HasNotifications gives its count through the reference.
        shop->HasNotifications(total);
        return total;
    }
};

TEST_F(SkinShopTest, APreviewDressesOnlyTheShowroomAndEndsWithThePage) {
    EXPECT_EQ(TextOf("SkinName"), "Rookie");
    Pick(Ranger);
    EXPECT_TRUE(Wears("PreviewCharacter/torso", "Skins/Ranger.glb#torso"));
    // The preview keeps the worn helmet on over the new skin.
    EXPECT_TRUE(Wears("PreviewCharacter/hat", "Gear/SteelPot.glb#Unisex"));
    // The player's own figure stays in Rookie, as nothing has been bought.
    EXPECT_TRUE(Wears("Player/torso", "Skins/Rookie.glb#torso"));

    // Closing the page must undo the preview, both on the figure and in the title, and switch the
    // showroom camera off.
    page->SetActive(false);
    RunSeconds(0.5);
    EXPECT_TRUE(Wears("PreviewCharacter/torso", "Skins/Rookie.glb#torso"));
    EXPECT_EQ(TextOf("SkinName"), "Rookie");
    EXPECT_FALSE(stage->GetComponentInChildren<Camera>()->IsEnabled());
}

TEST_F(SkinShopTest, BuyingPaysOnceAndPutsTheSkinOnUnderTheGear) {
    // Enough for two purchases, so the second one below can only be refused because the skin is
    // owned already.
    shopper.money = Card(Ranger).Data().price * 2;
    Pick(Ranger);
    Press("Buy");
    EXPECT_FALSE(Card(Ranger).Data().Purchase(shopper));
    // Twice the price less one payment leaves exactly one price.
    EXPECT_EQ(shopper.money, Card(Ranger).Data().price);
    EXPECT_EQ(LocalStorage::GetInt("skin_1"), 1);
    EXPECT_EQ(LocalStorage::GetInt("skin_selected"), Ranger);
    // The refused second purchase must not send an event of its own.
    EXPECT_EQ(EventsNamed("skinAction").size(), 1u);
    EXPECT_TRUE(Wears("Player/torso", "Skins/Ranger.glb#torso"));
    EXPECT_TRUE(Wears("Player/hat", "Gear/SteelPot.glb#Unisex"));
    EXPECT_TRUE(Shows("Selected") && !Shows("Buy"));
    EXPECT_TRUE(Card(Ranger).Object().Find("Worn")->IsActiveSelf());
    // The mark has to leave the card of the skin worn before, or two cards would show it.
    EXPECT_FALSE(Card(SkinData::DefaultId).Object().Find("Worn")->IsActiveSelf());

    shopper.OnGearTakenOff(GearSlot::Hat);
    // The skin's own hat was covered by the helmet and appears once that is taken off.
    EXPECT_TRUE(Wears("Player/hat", "Skins/Ranger.glb#hat"));
}

TEST_F(SkinShopTest, ASecondTapSelectsAnOwnedSkinOnly) {
    // The second tap on Scout selects it, as it is free. Ranger is not owned, so two taps only
    // preview it and Scout stays selected.
    for (const int id : {Scout, Scout, Ranger, Ranger}) Pick(id);
    EXPECT_EQ(SkinsDatabase::GetSelected(), Scout);
    EXPECT_FALSE(stage->GetComponent<SkinManager>()->IsPlayerMale());
}

TEST_F(SkinShopTest, AShortfallAsksForATopUpAndIsRefusedWithoutOne) {
    shopper.money = Card(Ranger).Data().price - 30;
    shopper.offersTopUp = true;
    Pick(Ranger);
    Press("Buy");
    // The offer gets the missing 30 and not the whole price.
    EXPECT_EQ(shopper.lacked, 30);
    // While an offer is shown, the page gives no hint of its own.
    EXPECT_FALSE(Shows("Hint"));

    shopper.offersTopUp = false;
    Press("Buy");
    EXPECT_EQ(TextOf("Hint"), "Not enough money!");
    EXPECT_FALSE(Card(Ranger).Data().IsPurchased());

    Pick(Empress);
    EXPECT_FALSE(Shows("Buy"));
    // The shopper has no trophies, so this button stands in the place of Buy, and pressing it only
    // explains the refusal.
    Press("NeedTrophies");
    EXPECT_EQ(TextOf("Hint"), "Not enough rating!");
    // A refusal may tint the button titles for a while. After three seconds both have to be white
    // again.
    RunSeconds(3);
    for (const char* title : {"Buy/Label", "NeedTrophies/Label"})
        EXPECT_EQ(page->Find(title)->GetComponent<Text>()->GetColor(), Color::White);
}

TEST_F(SkinShopTest, BadgesComeWithTrophiesAndGoWithALook) {
    int reported = -1;
    shop->OnNotificationAvailable.Subscribe(shopper, [&](int total) { reported = total; });
    const int atFirst = Badges();
    Pick(Empress);
    // Empress is still out of reach, so looking at her takes no badge away.
    EXPECT_EQ(Badges(), atFirst);
    Pick(Ranger);
    // Ranger can be had for money, so one look uses up its badge.
    EXPECT_EQ(reported, atFirst - 1);

    shopper.trophies = Card(Empress).Data().trophies;
    // The trophies were set directly, so the shop has to be told.
    shopper.OnChanged();
    // Empress counts here although she was picked before, since a look at a locked skin does not
    // use up its badge.
    EXPECT_EQ(reported, int(SkinsDatabase::Data().size()) - 2) << "all but the worn one and Ranger";
}

TEST_F(SkinShopTest, ResettingTheShopShowsEverySkinUnboughtAndUnseenAtOnce) {
    shopper.money = Card(Ranger).Data().price;
    Pick(Scout);
    Pick(Ranger);
    Press("Buy");
    // Taken after both looks and the purchase, so the difference below comes from the reset alone.
    const int seen = Badges();
    int reported = -1;
    shop->OnNotificationAvailable.Subscribe(shopper, [&](int total) { reported = total; });

    // The page stays open with Ranger previewed, so the cards and buttons have to refresh without
    // being reopened.
    shop->ResetPurchases();
    shop->ResetNotifications();
    RunSeconds(0.6);
    EXPECT_FALSE(Card(Ranger).Data().IsPurchased());
    EXPECT_TRUE(Card(Ranger).Object().Find("Price")->IsActiveSelf()) << "the card is for sale again";
    EXPECT_TRUE(Shows("Buy") && !Shows("Selected")) << "the previewed Ranger is for sale again";
    EXPECT_TRUE(Card(Scout).Data().IsPurchased()) << "a free skin stays owned";
    EXPECT_EQ(reported, seen + 3) << "the first worn skin, Scout and Ranger have their badges back";
}

TEST_F(SkinShopTest, OnlyTheCardsInViewAreUnfolded) {
    // The list opens at the worn skin, which leaves the card at place 0 out of view.
    EXPECT_TRUE(Card(SkinData::DefaultId).IsVisible());
    EXPECT_FALSE(Card(Scout).IsVisible());
    // A normalized position of 1 is the top of the list, where Scout's card is.
    page->GetComponentInChildren<ScrollView>()->SetVerticalNormalizedPosition(1);
    // The cards fold and unfold as frames run, not inside the scroll call.
    RunFrames(2);
    EXPECT_TRUE(Card(Scout).IsVisible());
    EXPECT_FALSE(Card(SkinData::DefaultId).IsVisible());
}

using SkinsDatabaseTest = GameTest;

TEST_F(SkinsDatabaseTest, TheShippedSkinsAreNumberedByTheirPlaceAndHoldTheFallbackAndTheFirstWorn) {
    // The shop finds the worn skin's card by taking its ID for the card's place.
    int place = 0;
    for (const auto& [id, skin] : SkinsDatabase::Data()) EXPECT_EQ(id, place++) << skin->Path();
    EXPECT_TRUE(SkinsDatabase::Data().Contains(0));
    EXPECT_TRUE(SkinsDatabase::Data().Contains(SkinData::DefaultId));
}

TEST_F(SkinsDatabaseTest, AnUnknownSelectionFallsBackToTheFirstSkin) {
    // With nothing stored, the default skin is worn.
    EXPECT_EQ(SkinsDatabase::GetCurrent()->Name(), "Rookie");
    LocalStorage::SetInt("skin_selected", 999);
    // An ID that no skin has leads to skin 0 and not to the default one.
    EXPECT_EQ(SkinsDatabase::GetCurrent()->Name(), "Scout");
}

TEST_F(SkinsDatabaseTest, OpponentsWearEverySkinBeforeAnyRepeats) {
    // The second round shows that a new pass through all the skins follows once the first is used
    // up.
    for (int round = 0; round < 2; ++round) {
        std::set<int> drawn;
        // There are as many draws as skins, so the set reaches full size only if no skin came
        // twice.
        for (size_t i = 0; i < SkinsDatabase::Data().size(); ++i) drawn.insert(SkinsDatabase::GetRandom()->id);
        EXPECT_EQ(drawn.size(), SkinsDatabase::Data().size());
    }
}

}  // namespace
}  // namespace Kestrane
