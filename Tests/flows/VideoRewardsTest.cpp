/*
 * Plays the reward videos from the home page, the shop and the top-up offer, and checks that each
 * pays once, then cools down, and that a declined or missing video pays nothing. Each test starts
 * through LaunchWithTrophies, which stores the player's state before the launch. Taps that should
 * work go through Tap, which waits for the button, while a bare tap command is used where the
 * button must refuse. Balances are read from the live managers rather than from the screen.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/shop/timed_videos/TimedRvController.h"
#include "Scripts/shop/top_up/TopUpManager.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class VideoRewardsFlow : public FlowTest {
protected:
    // Stores the booster and ammo introductions as seen. No money is stored, and the tests count
    // on a balance of 0 at the start.
    void LaunchWithTrophies(int trophies) {
        options.stored["trophies"] = trophies;
        options.stored["_lvl"] = 30;
        options.stored["booster_intro_seen"] = 1;
        options.stored["special_ammo_inventory"] = R"({"entries":[{"type":2,"count":1,"introSeen":true}],"introSeen":true})";
        Launch();
        Do("home");
    }
    // Gives the button up to ten seconds to become tappable and another 0.6 to settle; a button
    // that never does makes the command throw and fails the test.
    void Tap(const std::string& what) {
        Do("until tappable " + what + " 10");
        Do("wait 0.6");
        Do("tap " + what);
    }
    void AskForABoosterWithoutMoney() {
        Tap("OpenBoosters");
        Tap("Booster1/Payment/Price");
    }

    // The driver reports a timeout by throwing, which becomes false here, so a caller can ask
    // without failing the test.
    bool Tappable(const std::string& what) {
        try {
            Do("until tappable " + what + " 0.1");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static int Money() { return CurrenciesManager::Instance()->Money(); }
    // Depends on the arena reached, so tests compare with this instead of a fixed amount.
    static int WinMoney() { return FindInScenes<MoneyRewardProvider>()->GetMoneyReward().RewardMoneyWin; }
};

TEST_F(VideoRewardsFlow, TheTimedVideoPaysOncePerCooldownAcrossARelaunch) {
    LaunchWithTrophies(101);
    Tap("FreeMoney");
    // Stops as soon as the balance rises, so the relaunch lands in the middle of the payout and
    // the full sum must already be kept.
    Player().WaitUntil([] { return Money() > 0; }, "the reward");
    Launch();  // While the icons still fly.
    Do("home");
    EXPECT_EQ(Money(), WinMoney());
    EXPECT_ANY_THROW(Do("tap FreeMoney"));

    Do("skip 300");
    Tap("FreeMoney");
    Do("wait 10");
    EXPECT_EQ(Money(), 2 * WinMoney());
}

TEST_F(VideoRewardsFlow, TheMoneyVideoPaysTheArenaThePlayerHasReached) {
    LaunchWithTrophies(101);
    // Read at 101 trophies, before the rating changes, to prove that the two arenas pay
    // differently.
    const int before = WinMoney();
    Do("console General 'Set Rating' 1500");
    Do("home");  // Past the new arena's unlock.
    const int after = WinMoney();
    ASSERT_GT(after, before) << "A later arena pays more for a win.";
    Tap("FreeMoney");
    Player().WaitUntil([] { return Money() > 0; }, "the reward");
    EXPECT_EQ(Money(), after);
}

TEST_F(VideoRewardsFlow, TheGemAndChestVideosPayOnceAndCoolDownWhereverTheyAreOffered) {
    LaunchWithTrophies(101);
    Tap("GemRvButton/Free");
    EXPECT_ANY_THROW(Do("tap GemRvButton/Free")) << "The video covers it.";
    Do("wait 10");
    EXPECT_EQ(CurrenciesManager::Instance()->GetValue(CurrencyType::Gem), 5) << "The shop's free gems.";
    EXPECT_FALSE(FindInScenes<TimedRvController>()->IsRewardAvailable(TimedRvType::Gem)) << "The shop's tile waits too.";

    Tap("ChestRvButton/Free");
    EXPECT_NO_THROW(Do("until text 'Tap to skip' 10"));
    EXPECT_FALSE(FindInScenes<TimedRvController>()->IsRewardAvailable(TimedRvType::Chest));
}

TEST_F(VideoRewardsFlow, TheGemButtonReadsItsAmountOnceAndLeavesTheOffersAloneWhileItWaits) {
    LaunchWithTrophies(101);
    Do("wait 1");
    EXPECT_EQ(TextOf("GemRvButton/Free"), "5") << "The shop's free gems.";
    // Read once and discarded, so that the count below is about the ten seconds of waiting and not
    // the launch.
    Do("log");
    Do("wait 10");
    int evaluations = 0;
    const Json log = Do("log");
    for (const Json& line : log["lines"].Items()) evaluations += line["text"].AsString().starts_with("OfferAPI.GetShopOffers");
    EXPECT_EQ(evaluations, 0) << "Its one-second tick only counts down.";
}

TEST_F(VideoRewardsFlow, ATopUpPaysOnceAndThenCoolsDown) {
    LaunchWithTrophies(100);
    EXPECT_ANY_THROW(Do("tap FreeMoney")) << "The timed video takes one trophy more.";
    AskForABoosterWithoutMoney();
    Tap("MoneyVideo/Buy");
    EXPECT_ANY_THROW(Do("tap MoneyVideo/Buy"));
    Do("wait 10");
    EXPECT_EQ(Money(), WinMoney());
    EXPECT_FALSE(FindInScenes<TopUpManager>()->CanShowTopUp());
    Do("skip 120");
    EXPECT_TRUE(FindInScenes<TopUpManager>()->CanShowTopUp());
}

TEST_F(VideoRewardsFlow, DeclinedVideosPayNothing) {
    options.ads = AdPlayback::Decline;
    LaunchWithTrophies(101);
    Tap("FreeMoney");
    // The button can be tapped again soon after a declined video, so no cooldown has begun.
    Do("until tappable FreeMoney 10");
    Tap("GemRvButton/Free");
    Do("until tappable GemRvButton/Free 10");
    AskForABoosterWithoutMoney();
    Tap("MoneyVideo/Buy");
    Do("wait 10");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(CurrenciesManager::Instance()->GetValue(CurrencyType::Gem), 0);
}

TEST_F(VideoRewardsFlow, AFreeShopTileWithoutAVideoSaysSoAndGivesNothing) {
    options.ads = AdPlayback::None;
    LaunchWithTrophies(101);
    Tap("ShopTab");
    // Looks before each drag and gives up after eight; each one moves the finger from 800 to 500,
    // so 300 pixels at a time.
    for (int drag = 0; drag < 8 && !Tappable("shop_rv_gems/Buy"); ++drag) {  // Slowly, so that the list does not fling.
        for (const char* step : {"down 1 270 800", "move 1 270 700", "move 1 270 600", "move 1 270 500", "wait 0.5", "up 1"}) {
            Do(step);
            Do("wait 0.1");
        }
    }
    Tap("shop_rv_gems/Buy");
    EXPECT_NO_THROW(Do("until text 'No video yet' 2"));
    // Leaves time for a late reward to arrive before the balance is checked.
    Do("wait 5");
    EXPECT_EQ(CurrenciesManager::Instance()->GetValue(CurrencyType::Gem), 0);
    EXPECT_TRUE(FindInScenes<TimedRvController>()->IsRewardAvailable(TimedRvType::Gem)) << "Its cooldown has not started.";
}

}  // namespace
}  // namespace Kestrane
