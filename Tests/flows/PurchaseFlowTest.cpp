/*
 * Buys offers, first through IAPHelper directly and then by touching tiles in the shop, and checks
 * price, goods, labels and events against each other. PurchaseFlow prepares the stored state,
 * launches, and clears the event list; ShopFlow builds on it by scrolling to tiles and tapping
 * them. A buy changes the balance and gear at once, while labels and chests follow later, so many
 * tests check once right after the buy and again after a wait. Calling Launch again in the middle
 * of a test stands for the game being killed and restarted.
 */
#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/chests/GearChestUnlockUI.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/purchases/PendingOfferRewardMenuAction.h"
#include "Scripts/shop/views/StoreOfferItem.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

// Items keep the order given and duplicates stay separate, which the tests of granting order and
// of repeated items rely on. storeProductID is not set here, so a test that needs one fills it in
// afterwards.
Offer MakeOffer(std::string id, std::string priceType, float price, std::vector<std::pair<std::string, int>> items) {
    Offer offer;
    offer.offerID = std::move(id);
    offer.priceType = std::move(priceType);
    offer.priceValue = price;
    for (auto& [type, amount] : items) offer.itemsList.push_back({.type = std::move(type), .amount = amount});
    return offer;
}

class PurchaseFlow : public FlowTest {
protected:
    void LaunchAtHome(int gems = 0) {
        // Stored values have to be in place before Launch, which starts the game from them.
        options.stored["_lvl"] = 30;
        options.stored["gems"] = gems;
        options.stored["booster_intro_seen"] = 1;
        options.stored["special_ammo_inventory"] = R"({"entries":[{"type":2,"count":1,"introSeen":true}],"introSeen":true})";
        Launch();
        Do("home");
        // Throws away the events of the launch itself, so that the first Transactions call in a
        // test sees only what the test caused.
        Do("events");
    }

    /// Buys as a view on the home screen would, or as one that has gone when `owner` is null.
    std::optional<bool> Buy(const Offer& offer, SceneObject* owner) {
        // Stays empty when the callback has not run by the time Purchase returns. Comparing the
        // result with true or false therefore also checks that the answer came at once.
        std::optional<bool> result;
        PurchaseRewardContext context{.Placement = "test_placement", .Location = "test_location", .Owner = owner};
        Iap().Purchase(
            &offer, "test_video", "test_spend", [&](bool bought) { result = bought; }, "test_game_location", std::move(context));
        return result;
    }
    /// The "currencyTransactionDetails" events since the last call, as "type currency amount".
    std::vector<std::string> Transactions() {
        // Reading uses up the whole event list, not just the transactions. A test that needs
        // several facts about one buy must take them from a single call, whether through here or
        // through its own "events" command.
        std::vector<std::string> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items()) {
            if (event["name"] != Json("currencyTransactionDetails")) continue;
            const Json& params = event["params"];
            found.push_back(params["transaction_type"].AsString() + " " + params["currency"].AsString() + " " +
                            std::to_string(params["amount"].AsInteger()));
        }
        return found;
    }

    static IAPHelper& Iap() { return *FindInScenes<IAPHelper>(); }
    static int Balance(CurrencyType type) { return CurrenciesManager::Instance()->GetValue(type); }
    // What the label shows, which lags behind Balance while a reward is still waiting to be
    // presented.
    static int DisplayedBalance(CurrencyType type) { return CurrenciesManager::Instance()->GetCurrency(type).DisplayValue(); }
    static size_t GearCount() { return Service<GearDatabase>().GearDictionary().size(); }
    // The object that carries IAPHelper serves as the live owner of a buy and of event
    // subscriptions.
    static SceneObject& HomeView() { return FindInScenes<IAPHelper>()->Object(); }
};

TEST_F(PurchaseFlow, AGemOfferSpendsFirstAndGrantsItsItemsInOrder) {
    LaunchAtHome(40);
    const int money = Balance(CurrencyType::Money);
    // The 2 in the offer is not a sum of money: the helper turns it into one, so the expected
    // amount is asked from the same helper.
    const int moneyReward = FindInScenes<RatingHelper>()->GetMoneyReward(2, 500);

    EXPECT_EQ(Buy(MakeOffer("bundle", "gem", 30.9f, {{"money", 2}, {"gem", 50}}), &HomeView()), true);
    // The price of 30.9 is cut to 30, not rounded to 31, so 40 - 30 + 50 leaves 60.
    EXPECT_EQ(Balance(CurrencyType::Gem), 40 - 30 + 50);
    EXPECT_EQ(Balance(CurrencyType::Money), money + moneyReward);
    EXPECT_EQ(Transactions(), (std::vector<std::string>{"spend Gem -30", "earn Money " + std::to_string(moneyReward), "earn Gem 50"}));

    // The price leaves the label immediately, 40 - 30 = 10, and the 50 bought gems are added only
    // once the icons have landed.
    EXPECT_EQ(DisplayedBalance(CurrencyType::Gem), 10) << "The label waits for the icons.";
    Do("wait 3");
    EXPECT_EQ(DisplayedBalance(CurrencyType::Gem), 60);
}

// The "earn" event names how the goods were paid for, and which product or offer it was.
TEST_F(PurchaseFlow, WhatABuyEarnsSaysHowItWasPaidFor) {
    LaunchAtHome(40);
    Offer realMoney = MakeOffer("pack", "iap", 4.99f, {{"gem", 5}});
    realMoney.storeProductID = "store.pack";
    const struct {
        Offer offer;
        std::string by, details;
    } cases[] = {
        {MakeOffer("bundle", "gem", 10, {{"gem", 5}}), "gems", "bundle"},
        {realMoney, "iap", "store.pack"},
        {MakeOffer("gift", "free", 0, {{"gem", 5}}), "gameplay", ""},
    };
    // Each buy reads its own events, so nothing carries over to the next case. A real money buy is
    // reported under its storeProductID, a gem buy under its offerID.
    for (const auto& [offer, by, details] : cases) {
        SCOPED_TRACE(offer.offerID);
        ASSERT_EQ(Buy(offer, &HomeView()), true);
        std::vector<std::pair<std::string, std::string>> earned;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items()) {
            const Json& params = event["params"];
            if (event["name"] == Json("currencyTransactionDetails") && params["transaction_type"] == Json("earn"))
                earned.emplace_back(params["acquired_by"].AsString(), params["acquired_details"].AsString());
        }
        // Comparing the whole list also demands exactly one "earn" event per buy. The gem offer's
        // "spend" event was filtered out above.
        EXPECT_EQ(earned, (std::vector<std::pair<std::string, std::string>>{{by, details}}));
    }
}

// Offer rules that look at what the player has paid for read the SDK's count of purchases, which only real money adds to.
TEST_F(PurchaseFlow, OnlyARealMoneyBuyCountsAsAPurchase) {
    LaunchAtHome(40);
    Offer realMoney = MakeOffer("pack", "iap", 4.99f, {{"gem", 5}});
    realMoney.storeProductID = "store.pack";
    ASSERT_EQ(Buy(MakeOffer("bundle", "gem", 10, {{"gem", 5}}), &HomeView()), true);
    ASSERT_EQ(Buy(MakeOffer("gift", "free", 0, {{"gem", 5}}), &HomeView()), true);
    // Checked before the real money buy, while there must be no purchase date at all.
    EXPECT_EQ(VESKInfoService::Instance().GetLastPurchaseDate(false), std::nullopt);

    ASSERT_EQ(Buy(realMoney, &HomeView()), true);
    const IPlayerInfo& player = VESKInfoService::Instance();
    EXPECT_FLOAT_EQ(player.GetTotalIAPRevenue(), 4.99f);
    // The count is kept under the store's product id, "store.pack", and not under the offer id
    // "pack".
    EXPECT_EQ(player.GetTotalIAPPurchaseCount({"store.pack"}).GetOr("store.pack", 0), 1);
    ASSERT_TRUE(player.GetLastPurchaseDate(false));
    EXPECT_EQ(player.GetLastPurchaseDate(false)->ToUnixSeconds(), WallClock::UnixSeconds());
}

TEST_F(PurchaseFlow, TooFewGemsBuyNothing) {
    // One gem short of the price of 30, the closest possible miss. The callback must still be
    // called, with false.
    LaunchAtHome(29);
    EXPECT_EQ(Buy(MakeOffer("elite", "gem", 30, {{"chest_elite", 1}}), &HomeView()), false);
    EXPECT_EQ(Balance(CurrencyType::Gem), 29);
    EXPECT_TRUE(Transactions().empty());
}

TEST_F(PurchaseFlow, RepeatedItemsReplaceCurrenciesButAddChests) {
    LaunchAtHome();
    const size_t gear = GearCount();
    // Of two gem items the later one wins, giving 20 and not 30. The three chest items must come
    // out as exactly two entries, of sizes 1 and 2 in that order.
    const Offer offer =
        MakeOffer("mixed", "free", 0, {{"gem", 10}, {"gem", 20}, {"chest_elite", 1}, {"chest_elite", 2}, {"chest_mission1", 1}});
    // Calls the granting step directly, so no price, callback or owner plays a part.
    const GrantedRewards granted = Iap().ApplyRewards(offer, "test", "test", std::nullopt, "");
    EXPECT_EQ(granted.Currencies, (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::Gem, 20}}));
    ASSERT_EQ(granted.Chests.size(), 2u);
    EXPECT_EQ(granted.Chests[0].second.size(), 1u);
    EXPECT_EQ(granted.Chests[1].second.size(), 2u);
    EXPECT_GT(GearCount(), gear);
}

TEST_F(PurchaseFlow, ARealMoneyOfferIsGrantedOnceAndCountsTowardsItsLimit) {
    LaunchAtHome();
    // Takes the real offer from the game's list instead of MakeOffer, because its purchase limit
    // is part of what is tested. The iterator found below points into this vector, which must stay
    // alive until the buy is done.
    const std::vector<Offer> offers = OfferAPI::GetAllOffers();
    const auto starter = std::ranges::find(offers, std::string("starter_pack"), &Offer::offerID);
    ASSERT_NE(starter, offers.end());
    int succeeded = 0;
    Iap().OnPurchaseSucceed.Subscribe(&HomeView(), [&] { ++succeeded; });

    EXPECT_EQ(Buy(*starter, &HomeView()), true);
    EXPECT_EQ(succeeded, 1);
    // The launch began with no gems, so all 150 come from the pack.
    EXPECT_EQ(Balance(CurrencyType::Gem), 150);
    const auto shop = OfferAPI::GetShopOffers();
    EXPECT_EQ(std::ranges::count(shop, std::string("shop_starter_pack"), &OfferShopItem::shopItemId), 0) << "Its one purchase is used up.";
    Do("wait 3");
    EXPECT_TRUE(FindInScenes<GearChestUnlockUI>(Inactive::Include)->IsBusy()) << "Its chest opens after the icons.";
}

TEST_F(PurchaseFlow, ARewardBoughtWhereItCannotBeShownWaitsForTheHomeScreen) {
    LaunchAtHome(100);
    // With no owner there is no view to present the reward. The price still shows at once, 100 -
    // 60 = 40, and the 5 gems join the label when the home screen has presented them.
    EXPECT_EQ(Buy(MakeOffer("elite_chest", "gem", 60, {{"chest_elite", 1}, {"gem", 5}}), nullptr), true);
    EXPECT_EQ(DisplayedBalance(CurrencyType::Gem), 40) << "Not shown yet: the label holds the reward back.";
    Do("wait 3");
    EXPECT_TRUE(FindInScenes<GearChestUnlockUI>(Inactive::Include)->IsBusy()) << "The home screen's queue shows it at once.";
    EXPECT_EQ(DisplayedBalance(CurrencyType::Gem), 45);
}

TEST_F(PurchaseFlow, ARewardBoughtDuringAMatchIsShownOnTheReturnHome) {
    LaunchAtHome(100);
    int opened = 0;
    FindInScenes<GearChestController>()->OnChestFullyOpened.Subscribe(&HomeView(), [&] { ++opened; });
    Do("tap Play");
    Do("until state Aiming 60");
    // The owner is alive here, so it is the running match alone that must hold the presentation
    // back.
    EXPECT_EQ(Buy(MakeOffer("elite_chest", "gem", 60, {{"chest_elite", 1}, {"gem", 5}}), &HomeView()), true);
    Do("wait 3");
    EXPECT_EQ(opened, 0) << "Nothing is shown in the middle of a duel.";
    EXPECT_EQ(DisplayedBalance(CurrencyType::Gem), Balance(CurrencyType::Gem) - 5) << "The label holds the bought gems back.";

    Do("home");
    Do("wait 3");
    EXPECT_EQ(opened, 1) << "The return home shows the chest.";
    EXPECT_EQ(DisplayedBalance(CurrencyType::Gem), Balance(CurrencyType::Gem));
}

TEST_F(PurchaseFlow, PlayWaitsForTheChestsThatABuyIsAboutToOpen) {
    LaunchAtHome(100);
    const GearChestUnlockUI& unlock = *FindInScenes<GearChestUnlockUI>(Inactive::Include);
    EXPECT_EQ(Buy(MakeOffer("elite_chest", "gem", 60, {{"chest_elite", 1}, {"gem", 5}}), &HomeView()), true);
    Do("tap Play");  // While the gems fly, before the chest opens.
    Do("wait 3");
    EXPECT_TRUE(unlock.IsBusy());
    // BattleUuid is filled once a match starts, so an empty one proves that the tap on Play did
    // nothing. The test after this one relies on the opposite.
    EXPECT_TRUE(MatchInfo::Current().BattleUuid.empty()) << "No match was started under the chest.";

    Do("until tappable Collect 30");
    Do("tap Collect");
    Do("wait 1");
    Do("tap Play");
    Do("until state Aiming 60");
    EXPECT_FALSE(unlock.IsBusy());
}

TEST_F(PurchaseFlow, PlayIsNotHeldBackByCurrenciesAlone) {
    LaunchAtHome(100);
    // The same early tap as in the test above, but with no chest in the offer, so the match must
    // start within half a second.
    EXPECT_EQ(Buy(MakeOffer("gems", "gem", 10, {{"gem", 50}}), &HomeView()), true);
    Do("tap Play");
    Do("wait 0.5");
    EXPECT_FALSE(MatchInfo::Current().BattleUuid.empty());
}

TEST_F(PurchaseFlow, AKillRightAfterABuyKeepsBothThePriceAndTheGoods) {
    LaunchAtHome(100);
    const size_t gear = GearCount();
    EXPECT_EQ(Buy(MakeOffer("elite_chest", "gem", 60, {{"chest_elite", 1}}), &HomeView()), true);
    // Gear counts as owned as soon as Buy returns, before its chest has been opened on screen.
    const size_t bought = GearCount();
    EXPECT_GT(bought, gear);

    // No wait comes between the buy and this launch, so both the price and the gear must have been
    // saved during the buy itself. Of the 100 gems, 100 - 60 = 40 must be left.
    Launch();
    Do("wait 1");
    EXPECT_EQ(Balance(CurrencyType::Gem), 40);
    EXPECT_EQ(GearCount(), bought);
}

class ShopFlow : public PurchaseFlow {
protected:
    void OpenShop(int gems = 0) {
        LaunchAtHome(gems);
        Do("tap ShopTab");
        Do("wait 1");
    }
    /// Where the control's whole rectangle is, once the shop has been scrolled to show it; throws when it is not there.
    Vec2 Reveal(const std::string& what) {
        // Each round lets the list settle, looks for the control, and drags the list closer if it
        // is not fully in view. Twelve rounds without success end in the exception, which is also
        // how a locked tile shows itself.
        for (int drag = 0; drag < 12; ++drag) {
            Do("wait 0.5");  // Lets the list come to rest.
            const Json ui = Do("ui");
            float by = 300;  // Not in sight yet: further down.
            for (const Json& element : ui["elements"].Items()) {
                // The leading slash makes the match start at a whole name in the path. Controls
                // that cannot be tapped are passed over as if they were absent.
                if (element["tappable"] != Json(true) || !element["path"].AsString().ends_with("/" + what)) continue;
                const Json& rect = element["rect"];
                const float top = rect.Items()[1].AsFloat(), height = rect.Items()[3].AsFloat();
                if (top >= TopOfList && top + height <= BottomOfList)
                    return {rect.Items()[0].AsFloat() + rect.Items()[2].AsFloat() / 2, top + height / 2};
                by = std::clamp(top + height / 2 - (TopOfList + BottomOfList) / 2, -400.0f, 400.0f);
                break;
            }
            Do(Format("drag 270 600 270 {0} 0.6", int(600 - by)));
        }
        throw std::runtime_error("no " + what + " to touch in the shop");
    }
    /// Two touches a frame apart on one place, as a hurried thumb gives, whatever the first one opened.
    void DoubleTap(const std::string& what) {
        // The place is worked out once, before the first tap. Looking the control up again could
        // miss it, or find it moved, after that tap has changed the screen.
        const Vec2 place = Reveal(what);
        const std::string tap = Format("tap {0} {1}", int(place.x), int(place.y));
        Do(tap);
        Do(tap);
    }
    static constexpr float TopOfList = 90, BottomOfList = 1060;  ///< Of the default screen, between the bars.
    // Does nothing when no chest is being shown, so callers first wait for the opening to begin.
    // The limit of five ends the loop even if the screen stays busy.
    void CollectChests() {
        for (int chest = 0; chest < 5 && FindInScenes<GearChestUnlockUI>(Inactive::Include)->IsBusy(); ++chest) {
            Do("until tappable Collect 30");
            Do("tap Collect");
            Do("wait 1");
        }
    }
};

TEST_F(ShopFlow, AChestForGemsIsPaidOnceUnderADoubleTapAndOpens) {
    OpenShop(200);
    const size_t gear = GearCount();
    DoubleTap("shop_elite_chest/Buy");
    EXPECT_EQ(Balance(CurrencyType::Gem), 50);
    Do("wait 2");
    EXPECT_TRUE(FindInScenes<GearChestUnlockUI>(Inactive::Include)->IsBusy());
    CollectChests();
    EXPECT_EQ(Balance(CurrencyType::Gem), 50);
    EXPECT_GT(GearCount(), gear);
    // The payment must be the first transaction after the launch, ahead of anything the chest
    // earns: 200 - 150 = 50.
    EXPECT_EQ(Transactions().front(), "spend Gem -150");
}

TEST_F(ShopFlow, TooFewGemsForAChestSpendNothing) {
    OpenShop(10);
    // The chest costs 60 gems. Its button must stay tappable for a player who cannot pay, or
    // Reveal would throw.
    DoubleTap("shop_military_chest/Buy");
    Do("wait 2");
    EXPECT_EQ(Balance(CurrencyType::Gem), 10);
    EXPECT_FALSE(FindInScenes<GearChestUnlockUI>(Inactive::Include)->IsBusy());
}

TEST_F(ShopFlow, APackForRealMoneyIsGrantedOnceAndLeavesTheShop) {
    OpenShop();
    DoubleTap("shop_starter_pack/Body/Buy");
    // Kept in a variable because a second call would no longer return these events.
    const std::vector<std::string> paid = Transactions();
    const std::string money = "earn Money " + std::to_string(FindInScenes<RatingHelper>()->GetMoneyReward(20, 500));
    EXPECT_EQ(std::ranges::count(paid, money), 1) << "No payment is taken; the pack's cash is for the current arena.";
    EXPECT_EQ(std::ranges::count(paid, "earn Gem 150"), 1);
    EXPECT_EQ(Balance(CurrencyType::Gem), 150) << "The second tap bought nothing, not even the pack that slid up.";
    Do("wait 2");
    CollectChests();
    Do("wait 1");
    // A tap on a control that is not there makes Do throw, which is how the test sees that the
    // pack has gone.
    EXPECT_ANY_THROW(Do("tap shop_starter_pack/Body/Buy")) << "Its one purchase is used up.";

    Launch();
    Do("home");
    Do("tap ShopTab");
    Do("wait 1");
    EXPECT_ANY_THROW(Do("tap shop_starter_pack/Body/Buy")) << "Also after a relaunch.";
    EXPECT_EQ(Balance(CurrencyType::Gem), 150);
}

TEST_F(ShopFlow, AnAmmoCrateAddsItsClipsAndIsLockedForANewPlayer) {
    OpenShop(100);
    // Adds up the three kinds, so the check holds whichever of them the crate gives. The
    // controller is looked up anew on every call.
    const auto clips = [] {
        const auto& ammo = *FindInScenes<SpecialAmmoController>();
        return ammo.GetCount(SpecialAmmoType::Healing) + ammo.GetCount(SpecialAmmoType::Ice) + ammo.GetCount(SpecialAmmoType::Tnt);
    };
    const int before = clips();
    DoubleTap("shop_ammo_crate_small/Buy");
    // The crate costs 25 gems, and a second charge would leave 50.
    EXPECT_EQ(Balance(CurrencyType::Gem), 75);
    EXPECT_EQ(clips(), before + 3);
    Do("wait 3");
    Do("until tappable Collect 10");

    // Sets the values by hand because LaunchAtHome would put the level back to 30.
    options.stored["_lvl"] = 1;
    options.stored["gems"] = 100;
    Launch();
    Do("until tappable ShopTab 20");
    Do("tap ShopTab");
    Do("wait 1");
    // The exception comes from Reveal, which finds no tappable button for the crate, so no tap is
    // ever sent.
    EXPECT_THROW(DoubleTap("shop_ammo_crate_small/Buy"), std::exception) << "Locked until special ammunition unlocks.";
    EXPECT_EQ(Balance(CurrencyType::Gem), 100);
}

TEST_F(ShopFlow, EveryTileSoldForRealMoneyIsRecordedOnceUnderADoubleTap) {
    // Set before OpenShop, which launches the game and leaves this key alone.
    options.stored["zrosp_offer_event_manager"] = R"({"gameRound": 10})";  // Every pack is on offer by then.
    OpenShop();
    const std::pair<const char*, const char*> tiles[] = {{"shop_weapon_pack/Body/Buy", "weapon_pack"},
                                                         {"shop_ammo_pack/Body/Buy", "ammo_pack"},
                                                         {"shop_holiday_pack/Body/Buy", "holiday_pack"},
                                                         {"shop_gem_pack_small/Buy", "gem_pack_small"},
                                                         {"shop_cashpack_large/Buy", "cashpack_large"}};
    for (const auto& [tile, offer] : tiles) {
        DoubleTap(tile);
        Do("wait 2");
        CollectChests();
        for (int crate = 0; crate < 3; ++crate) {  // The ammo pack's crates open on the same screen.
            // A wait that runs out throws, and here that only means there is nothing left to
            // collect.
            try {
                Do("until tappable Collect 2");
                Do("tap Collect");
            } catch (const std::exception&) {
                break;
            }
        }
        // The "events" command below also empties the list, so each tile is counted from its own
        // buy alone. Both the event name and the offer id have to match for an event to add 1.
        int recorded = 0;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items())
            recorded += event["name"] == Json("recordTransaction") && event["params"]["offerId"] == Json(offer);
        EXPECT_EQ(recorded, 1) << offer;
    }
}

TEST_F(ShopFlow, APackPictureComesInEachTimeTheShopOpensAndThenKeepsMoving) {
    options.stored["zrosp_offer_event_manager"] = R"({"gameRound": 10})";
    OpenShop();
    // The same animator is watched across the change of tabs, so leaving the shop must not destroy
    // the pack's object.
    Animator& picture = *FindInScenes<WeaponPack>(Inactive::Include)->Object().Find("Body/Show")->GetComponent<Animator>();
    Do("wait 2");
    EXPECT_EQ(picture.CurrentState(), "Pack_Loop");
    Do("tap GearTab");
    Do("wait 1");
    Do("tap ShopTab");
    Do("wait 0.1");
    // Had the animation simply carried on from the last visit, the state here would still be
    // Pack_Loop.
    EXPECT_EQ(picture.CurrentState(), "Pack_Intro");
    Do("wait 2");
    EXPECT_EQ(picture.CurrentState(), "Pack_Loop");
}

TEST_F(ShopFlow, CashPacksPayForTheCurrentArena) {
    // Trophies decide the arena, so they are stored before the launch and the expected sum is
    // asked from the helper afterwards.
    options.stored["trophies"] = 1000;
    OpenShop();
    const int money = FindInScenes<RatingHelper>()->GetMoneyReward(10, 500);
    EXPECT_GT(money, 1000) << "A later arena pays more.";
    DoubleTap("shop_cashpack_small/Buy");
    // The player starts without money, so the balance equals one pack's pay. The single event
    // below confirms that the second tap paid nothing.
    EXPECT_EQ(Balance(CurrencyType::Money), money);
    EXPECT_EQ(Transactions(), (std::vector<std::string>{"earn Money " + std::to_string(money)}));
}

TEST_F(ShopFlow, EachDailyVideoPaysOnceAndThenCountsDown) {
    OpenShop();
    const size_t gear = GearCount();
    DoubleTap("shop_rv_money/Buy");
    Do("wait 3");
    EXPECT_GT(Balance(CurrencyType::Money), 0);
    DoubleTap("shop_rv_gems/Buy");
    Do("wait 3");
    EXPECT_EQ(Balance(CurrencyType::Gem), 5);
    DoubleTap("shop_rv_supply_chest/Buy");
    Do("wait 3");
    CollectChests();
    EXPECT_GT(GearCount(), gear);
    // Taken after all three rewards have arrived, as the mark that the second round must not move.
    const int money = Balance(CurrencyType::Money), gems = Balance(CurrencyType::Gem);

    // The tiles must still be tappable during their cooldown, since DoubleTap throws for one that
    // is not.
    for (const char* tile : {"shop_rv_money/Buy", "shop_rv_gems/Buy", "shop_rv_supply_chest/Buy"}) DoubleTap(tile);
    Do("wait 3");
    EXPECT_EQ(Balance(CurrencyType::Money), money) << "The cooldowns are running.";
    EXPECT_EQ(Balance(CurrencyType::Gem), gems);
    Do("until text 'Free in' 5");
}

// Adds nothing to ShopFlow; it only gives the test below a suite name of its own.
class DeclinedVideoShopFlow : public ShopFlow {};

TEST_F(DeclinedVideoShopFlow, ADeclinedVideoPaysNothing) {
    // Must be set before OpenShop launches the game.
    options.ads = AdPlayback::Decline;
    OpenShop();
    const size_t gear = GearCount();
    for (const char* tile : {"shop_rv_money/Buy", "shop_rv_gems/Buy", "shop_rv_supply_chest/Buy"}) {
        DoubleTap(tile);
        Do("wait 5");
        Reveal(tile);  // Still free to try again: the cooldown has not started.
    }
    EXPECT_EQ(Balance(CurrencyType::Money), 0);
    EXPECT_EQ(Balance(CurrencyType::Gem), 0);
    EXPECT_EQ(GearCount(), gear);
    EXPECT_FALSE(FindInScenes<GearChestUnlockUI>(Inactive::Include)->IsBusy());
    // The reverse of the check in the test above: the wait has to run out, because no tile may be
    // counting down.
    EXPECT_ANY_THROW(Do("until text 'Free in' 1"));
}

TEST_F(ShopFlow, AKillAtAnyFrameOfABuyKeepsPriceAndGoodsTogether) {
    // Kills the game 0, 1 and 2 short waits after a single tap. Every round starts over with 100
    // gems and counts the gear afresh, because gear from an earlier round may have been saved.
    for (int frames = 0; frames < 3; ++frames) {
        OpenShop(100);
        const size_t gear = GearCount();
        const Vec2 place = Reveal("shop_military_chest/Buy");
        Do(Format("tap {0} {1}", int(place.x), int(place.y)));
        for (int frame = 0; frame < frames; ++frame) Do("wait 0.016");
        Launch();
        Do("wait 1");
        // Both outcomes are accepted: 100 - 60 = 40 when the buy went through, or 100 when it had
        // not happened yet. Any other balance fails.
        const bool paid = Balance(CurrencyType::Gem) == 40;
        EXPECT_TRUE(paid || Balance(CurrencyType::Gem) == 100) << frames;
        // Compares two yes or no answers, so it fails both for gear without payment and for
        // payment without gear.
        EXPECT_EQ(GearCount() > gear, paid) << frames;
    }
}

}  // namespace
}  // namespace Kestrane
