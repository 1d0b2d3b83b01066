/*
 * Buys offers by touch and checks through the game's analytics events that each one pays exactly
 * what it promises, once. A test seeds the save, and sometimes a remote config folder, before
 * launching, then empties the event log, double-taps a buy button and compares `Earnings` with the
 * expected amounts. The double tap is the heart of most purchases here: a second payment would add
 * entries to the list and break the comparison. Other tests follow when an offer shows, where its
 * home button stands and when it disappears. Purchases are also checked against relaunches,
 * screens that are closing, cooldowns and timers that run out.
 */
#include "Engine/platform/Files.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/shop/top_up/TopUpManager.h"
#include "Scripts/shop/totem/TotemOfferController.h"
#include "TestPaths.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

/// The offers of the home screen, the result screen and the top-up window, bought by touches.
class OfferPopupsFlow : public FlowTest {
protected:
    /// A player who has played `rounds` matches, which is what the offers count, in the first arena.
    void LaunchAfterRounds(int rounds) {
        options.stored["_lvl"] = 4;
        options.stored["trophies"] = 300;
        // The offers read their own count of matches, which is seeded apart from the level. The
        // two may therefore differ, as with 12 rounds at level 4.
        options.stored["zrosp_offer_event_manager"] = R"({"gameRound":)" + std::to_string(rounds) + "}";
        Launch();
    }
    /// Two taps in a row on the same spot, as an impatient thumb gives them.
    /// Plays the fifth battle and loses it, which brings the comeback pack to the result screen.
    void LoseTheFifthBattle() {
        // Four battles are behind the player, so the one started here is the fifth.
        options.stored["_lvl"] = 4;
        Launch();
        Do("home");
        Do("tap Play");
        // Autoplay takes over only once the player's turn has come, so the search and the lead-in
        // are already past.
        Do("until state Aiming 60");
        Do("autoplay 0");
    }
    // The position is looked up once and both taps go to those coordinates. Tapping by name would
    // fail the second time if the first tap had already removed the button, and the case of a late
    // second touch would go untested. The assertion leaves only this helper, not the test that
    // called it.
    void DoubleTap(const std::string& what) {
        Do("until tappable " + what + " 20");
        Do("wait 0.5");
        const std::string at = CentreOf(what, true);
        ASSERT_FALSE(at.empty()) << "no " << what;
        Do("tap " + at);
        Do("tap " + at);
    }
    /// Taps through reward screens until the element can be tapped.
    void TapUntilTappable(const std::string& what) {
        // Each try waits up to a second for the element and otherwise taps an open spot to move
        // the reward screen on. That gives 40 tries at most.
        for (int tries = 0; tries < 40; ++tries) {
            try {
                Do("until tappable " + what + " 1");
                return;
            } catch (const DriverError&) {
                Do("tap 270 1000");
            }
        }
        // The last attempt is not caught, so an element that never turns up fails the test with
        // the driver's own error.
        Do("until tappable " + what + " 1");
    }
    /// The "earn" events of a source since the last call, as "currency amount". A chest that was bought reports its contents apart.
    std::vector<std::string> Earnings(const std::string& source) {
        // Reading the log empties it for all sources, not just for the one asked about. Tests
        // therefore call `events` right before a purchase, and two sources cannot be read one
        // after the other from the same stretch of play.
        std::vector<std::string> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items()) {
            const Json& params = event["params"];
            if (event["name"] != Json("currencyTransactionDetails") || params["transaction_type"] != Json("earn")) continue;
            if (params["source"] != Json(source)) continue;
            found.push_back(params["currency"].AsString() + " " + std::to_string(params["amount"].AsInteger()));
        }
        return found;
    }
    /// The top edge of each visible element whose path ends with one of these names, in that order; -1 for one not shown.
    std::vector<int> Tops(const std::vector<std::string>& names) {
        std::vector<int> tops(names.size(), -1);
        const Json answer = Do("ui");
        for (const Json& element : answer["elements"].Items()) {
            for (size_t i = 0; i < names.size(); ++i) {
                // Paths are compared by their ending. Where several elements match a name, the
                // last one listed gives the result, so callers add the parent's name when they
                // need one particular list.
                if (element["path"].AsString().ends_with(names[i])) tops[i] = int(element["rect"].Items()[1].AsInteger());
            }
        }
        return tops;
    }
    // The running game works out the amount, so the expected value follows the player's present
    // standing instead of a fixed number. It needs a launched game.
    static std::string MoneyFor(int factor) { return std::to_string(FindInScenes<RatingHelper>()->GetMoneyReward(factor, 500)); }
    static int Balance(CurrencyType type) { return CurrenciesManager::Instance()->GetValue(type); }
};

TEST_F(OfferPopupsFlow, NoOfferPopsUpInANewPlayersFirstFiveMatches) {
    // The two cases lie on either side of the limit: nothing after 4 matches, the pop-up after 5.
    // The absence is only established by waiting the full five seconds.
    for (const auto& [rounds, shown] : {std::pair{4, false}, {5, true}}) {
        LaunchAfterRounds(rounds);
        if (shown) {
            EXPECT_NO_THROW(Do("until text 'Starter Pack' 5")) << rounds;
        } else {
            EXPECT_THROW(Do("until text Starter 5"), DriverError) << rounds << " matches: neither the pop-up nor its button.";
        }
    }
}

TEST_F(OfferPopupsFlow, AnOfferPopupSellsOnceAndTakesItsButtonWithIt) {
    LaunchAfterRounds(12);
    Do("until text 'Starter Pack' 10");
    // Clears the log of anything earned during the launch, so that the comparison sees this
    // purchase alone.
    Do("events");
    DoubleTap("Buy");
    // The list must match in full and in order. If the second tap bought again, there would be
    // four entries instead of two.
    EXPECT_EQ(Earnings("popup_starter_pack"), (std::vector<std::string>{"Money " + MoneyFor(20), "Gem 150"}));
    TapUntilTappable("Play");
    EXPECT_THROW(Do("tap StarterPack/Face"), DriverError) << "Its home button went with it.";
    // Noted after the reward screens are done, to show after the relaunch that the gems were kept
    // and not granted again.
    const int gems = Balance(CurrencyType::Gem);

    Launch();
    EXPECT_THROW(Do("until text Starter 5"), DriverError) << "It sells once.";
    EXPECT_EQ(Balance(CurrencyType::Gem), gems);
}

TEST_F(OfferPopupsFlow, AClosedPopupLeavesItsButtonToOpenItAgain) {
    LaunchAfterRounds(12);
    Do("until tappable Close 10");
    Do("wait 0.5");
    Do("tap Close");
    // Closing the pop-up does not end the offer. The button opens the same pop-up again, and it
    // still sells at the same terms.
    Do("until tappable StarterPack/Face 5");
    Do("tap StarterPack/Face");
    EXPECT_NO_THROW(Do("until text 'Starter Pack' 2"));
    Do("events");
    DoubleTap("Buy");
    EXPECT_EQ(Earnings("popup_starter_pack"), (std::vector<std::string>{"Money " + MoneyFor(20), "Gem 150"}));
}

TEST_F(OfferPopupsFlow, OfferButtonsTakeTheirColumnAndPriorityAndMayBuyAtOnce) {
    TemporaryFolder remote;
    // The folder is read by the launched game, so both the setting and the file must be there
    // before `LaunchAfterRounds`. The temporary folder lives until the end of the test.
    options.remoteConfigFolder = remote.Path();
    // Writes one entry of the button config. With an empty action a tap on the button opens the
    // offer's pop-up; with `Purchase` the button itself buys.
    const auto button = [](std::string id, std::string pack, int column, int priority, std::string action = "") {
        return "{\"homescreen_button_id\": \"" + id + "\", \"assetId\": \"" + pack + "\", \"offer_id\": [\"" + pack + "\"], \"id\": \"" +
               pack + "_popup\", \"column\": " + std::to_string(column) + ", \"priority\": " + std::to_string(priority) +
               ", \"action_type\": \"" + action + "\"}";
    };
    Files::Write(remote.Path() / "offers/offerSystem_homeButton.json",
                 "{\"offer_button\": [" + button("a", "starter_pack", 2, 5) + ", " + button("b", "weapon_pack", 2, 1) + ", " +
                     button("c", "holiday_pack", 2, 5, "Purchase") + ", " + button("d", "ammo_pack", 3, 0) + "]}");
    LaunchAfterRounds(12);
    Do("until tappable Close 10");
    Do("wait 0.5");
    Do("tap Close");
    Do("wait 1");
    // Two buttons share priority 5, so the test also fixes how a tie is settled: the one listed
    // first in the file stands higher.
    const std::vector<int> right = Tops({"WeaponPack/Face", "StarterPack/Face", "HolidayPack/Face"});
    EXPECT_TRUE(right[0] >= 0 && right[0] < right[1] && right[1] < right[2]) << "Priorities 1, 5 and then the later 5, on the right.";
    EXPECT_GE(Tops({"OfferButtonsLeft/AmmoPack/Face"})[0], 0) << "Any column but 2 is the left one.";
    {
        // Five on the right, in a list that shows three: none covers another or reaches down to the upgrade bar.
        std::vector<std::pair<std::string, Json::Array>> buttons;
        // Stays -1 if the bar is not found. The assertion after the loop catches that, since
        // otherwise the height checks would compare with a meaningless edge.
        int barTop = -1;
        const Json answer = Do("ui");
        for (const Json& element : answer["elements"].Items()) {
            const std::string path = element["path"].AsString();
            if (path.ends_with("UpgradeSuggestionCard/Container/Face")) barTop = int(element["rect"].Items()[1].AsInteger());
            if (path.find("/OfferButtons") != std::string::npos && path.ends_with("/Face"))
                buttons.emplace_back(path, element["rect"].Items());
        }
        ASSERT_GE(barTop, 0);
        // Two places are on the left and three on the right. A sixth button can be in view while
        // the right list is moving.
        EXPECT_GE(buttons.size(), 2u + 3u);
        EXPECT_LE(buttons.size(), 2u + 4u) << "One more only while the list is between two places.";
        for (size_t i = 0; i < buttons.size(); ++i) {
            // A rectangle is left, top, width and height, so `a[1] + a[3]` is the bottom edge. It
            // may touch the bar but not pass it.
            const Json::Array& a = buttons[i].second;
            EXPECT_LE(a[1].AsInteger() + a[3].AsInteger(), barTop) << buttons[i].first;
            // Compares every pair once. Two buttons are apart if one ends where the other begins,
            // or before, on either axis: one with top 100 and height 80 ends at 180, and a
            // neighbour starting at 180 is still apart.
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Json::Array& b = buttons[j].second;
                const bool apart =
                    a[0].AsInteger() + a[2].AsInteger() <= b[0].AsInteger() || b[0].AsInteger() + b[2].AsInteger() <= a[0].AsInteger() ||
                    a[1].AsInteger() + a[3].AsInteger() <= b[1].AsInteger() || b[1].AsInteger() + b[3].AsInteger() <= a[1].AsInteger();
                EXPECT_TRUE(apart) << buttons[i].first << " and " << buttons[j].first;
            }
        }
    }

    // Left alone, the list drifts down to its last button and back up to its first.
    bool sawLast = false, backToFirst = false;
    // Watches for up to 15 seconds, in steps of half a second, and stops as soon as the round trip
    // is complete.
    for (int step = 0; step < 30 && !backToFirst; ++step) {
        Do("wait 0.5");
        const std::vector<int> ends = Tops({"OfferButtonsRight/VictoryPathButton/Face", "OfferButtonsRight/WeaponPack/Face"});
        sawLast = sawLast || ends[0] >= 0;
        // At the start the first button is in view and the last is not, which looks just like the
        // end of the trip. Requiring that the last one was seen before keeps the loop from
        // stopping at once.
        backToFirst = sawLast && ends[0] < 0 && ends[1] >= 0;
    }
    EXPECT_TRUE(backToFirst);

    Do("events");
    // No pop-up comes in between: the touches on the home button are the purchase, and the button
    // is gone afterwards.
    DoubleTap("HolidayPack/Face");
    EXPECT_EQ(Earnings("home_button_purchase"), (std::vector<std::string>{"Money " + MoneyFor(40), "Gem 300"})) << "Bought at once.";
    TapUntilTappable("Play");
    EXPECT_EQ(Tops({"HolidayPack/Face"})[0], -1);
}

TEST_F(OfferPopupsFlow, TheComebackPackPaysOnceLeavesTheResultAndShowsItsRewardsAtHome) {
    LoseTheFifthBattle();
    Do("events");
    DoubleTap("ComebackPack/Buy");
    // One entry is expected although the button was touched twice. Leaving for the menu is part of
    // the purchase, as nobody taps Continue here.
    EXPECT_EQ(Earnings("defeat_screen_offer1"), std::vector<std::string>{"Money " + MoneyFor(5)});
    Do("until state Menu 10");
    EXPECT_NO_THROW(Do("until text 'Tap to skip' 10")) << "The home screen opens the chest that was bought.";
}

TEST_F(OfferPopupsFlow, TheComebackPackSellsNothingOnceTheResultScreenGoesOn) {
    LoseTheFifthBattle();
    Do("until tappable ComebackPack/Buy 20");
    Do("wait 0.5");
    // The position is taken while the button can still be tapped. After Continue the test touches
    // that spot blindly, as a late finger would.
    const std::string buy = CentreOf("ComebackPack/Buy");
    ASSERT_FALSE(buy.empty());
    Do("events");
    Do("tap Continue");
    Do("tap " + buy);
    Do("until state Menu 10");
    // An empty list would also result from a tap that hit nothing, which is why the position was
    // checked before.
    EXPECT_TRUE(Earnings("defeat_screen_offer1").empty()) << "The screen was leaving.";
}

TEST_F(OfferPopupsFlow, TopUpPacksAreSizedToTheGapAndPayOnce) {
    options.stored["_lvl"] = 30;
    options.stored["trophies"] = 150;
    // Level 30 is past the unlock of boosters and ammunition, so both intros are marked as seen to
    // keep them from covering the home screen.
    options.stored["booster_intro_seen"] = 1;
    options.stored["special_ammo_inventory"] = R"({"entries":[{"type":2,"count":1,"introSeen":true}],"introSeen":true})";
    Launch();
    Do("home");
    auto& topUp = *FindInScenes<TopUpManager>();
    // The second argument is what the player lacks, and the answer tells whether an offer was
    // shown.
    ASSERT_TRUE(topUp.ShowTopUpOfferMoney("booster_purchase", 501));
    Do("events");
    DoubleTap("MoneyPack1/Buy");
    EXPECT_EQ(Earnings("top_up_iap"), std::vector<std::string>{"Money " + MoneyFor(10)}) << "The $2.99 pack, the cheapest that covers 501.";

    // The money offer has just started the cooldown. Two minutes must pass before the gem offer
    // can be shown.
    Do("skip 120");
    ASSERT_TRUE(topUp.ShowTopUpOfferGem("special_ammo_buy", 50));
    DoubleTap("GemPack1/Buy");
    EXPECT_EQ(Earnings("top_up_iap"), std::vector<std::string>{"Gem 80"});
    // The player began without gems, so a balance of 80 shows that the pack was paid in once, and
    // that it covers the gap of 50.
    EXPECT_EQ(Balance(CurrencyType::Gem), 80);
    EXPECT_FALSE(topUp.ShowTopUpOfferGem("special_ammo_buy", 50)) << "One cooldown covers both currencies.";
}

TEST_F(OfferPopupsFlow, AGemTopUpWithOnePackShowsNothingButCoolsDown) {
    TemporaryFolder remote;
    options.remoteConfigFolder = remote.Path();
    // Starts from the offers file in the source tree and changes only the pack ids, so everything
    // else about the offers stays as it is.
    std::string offers = *Files::Read(std::filesystem::path(KESTRANE_SOURCE_DIR) / "Assets/qvk/offers/offerSystem_offers.json");
    for (const char* pack : {"\"gem_pack_medium\"", "\"gem_pack_large\""}) {
        const size_t at = offers.find(pack);
        ASSERT_NE(at, std::string::npos) << pack;
        // Replaces just the opening quote, which puts a prefix in front of the id:
        // `"gem_pack_large"` becomes `"retired_gem_pack_large"`. Only the first place in the file
        // is changed.
        offers.replace(at, 1, "\"retired_");  // No longer a gem pack.
    }
    Files::Write(remote.Path() / "offers/offerSystem_offers.json", offers);
    options.stored["_lvl"] = 30;
    options.stored["trophies"] = 150;
    Launch();
    Do("home");
    auto& topUp = *FindInScenes<TopUpManager>();
    Do("events");
    // With a single gem pack left there is no offer to show, and the call says so. The log was
    // emptied just before, so a `popupShown` event could only come from this call.
    EXPECT_FALSE(topUp.ShowTopUpOfferGem("special_ammo_buy", 50));
    const Json answer = Do("events");
    for (const Json& event : answer["events"].Items()) EXPECT_NE(event["name"], Json("popupShown")) << "Nothing showed.";
    EXPECT_THROW(Do("until tappable GemPack1/Buy 1"), DriverError);
    EXPECT_FALSE(topUp.ShowTopUpOfferMoney("booster_purchase", 100)) << "The cooldown started.";
    Do("skip 120");
    // The same request that was refused a moment ago now succeeds, which shows that the cooldown
    // was the reason and not the size of the gap.
    EXPECT_TRUE(topUp.ShowTopUpOfferMoney("booster_purchase", 100));
}

TEST_F(OfferPopupsFlow, TheTotemSellsItsStepsAndThenWhatIsLeftAndIsGoneOnceBought) {
    options.stored["_lvl"] = 4;
    options.stored["first_install_local"] = "2027-01-03";
    options.stored["app_launch_count"] = 1;
    Launch();
    Do("until text 'Totem Offer' 10");
    Do("events");
    DoubleTap("Step1/Buy");
    // The first step alone pays, once for two touches.
    EXPECT_EQ(Earnings("totem_offer_1"), (std::vector<std::string>{"Money " + MoneyFor(15), "Gem 60"}));

    Launch();  // While its rewards are still being shown: they are kept, and so is the step.
    Do("until text 'Totem Offer' 10");
    // The gems of the first step were in the save before their reward screens had finished, so the
    // relaunch loses nothing.
    EXPECT_EQ(Balance(CurrencyType::Gem), 60);
    EXPECT_NO_THROW(Do("until text Taken 1"));
    Do("events");
    DoubleTap("BuyAll");
    // Buying the rest pays for the steps that were still open, added together, and does not pay
    // for the first step again.
    EXPECT_EQ(Earnings("totem_offer_all"), (std::vector<std::string>{"Gem 120", "Money " + MoneyFor(40)})) << "The steps left, once.";
    TapUntilTappable("Play");
    EXPECT_THROW(Do("tap TotemButton/Face"), DriverError);
    // With everything bought, the stored end of the offer's time is removed as well, along with
    // the home button.
    EXPECT_FALSE(LocalStorage::HasKey(LocalStorage::TotemOfferWindowEndUtcKey));
}

TEST_F(OfferPopupsFlow, ATotemWhoseTimeRunsOutWhileShownLetsTheQueueGoOn) {
    options.stored["first_install_local"] = "2027-01-03";
    options.stored["app_launch_count"] = 1;
    // Twelve rounds make the starter pack due in the same launch, so it has to wait behind the
    // totem.
    LaunchAfterRounds(12);
    Do("until text 'Totem Offer' 10");
    // Ends the totem's time while its pop-up is open. If that pop-up did not give way, the starter
    // pack would never get its turn and the wait below would fail.
    Do("console Shop 'Totem: Finish Timer'");
    EXPECT_NO_THROW(Do("until text 'Starter Pack' 5")) << "The offer pop-ups queued after the totem follow.";
    EXPECT_THROW(Do("tap TotemButton/Face"), DriverError);
}

}  // namespace
}  // namespace Kestrane
