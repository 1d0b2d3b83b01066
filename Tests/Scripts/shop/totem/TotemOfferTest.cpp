/*
 * Follows the totem offer from its first appearance to its completion. Install date, launch count
 * and the end of the offer's window live in LocalStorage, which the tests write directly, and the
 * test clock supplies the time. Purchases go in through RecordPurchase, and the tests then check
 * visibility, countdown and what the bundle would still grant.
 */
#include "Engine/core/Format.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/totem/TotemOfferController.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class TotemOfferTest : public GameTest {
protected:
    // Members are built before this body runs, so `totem` exists before the offers are loaded; its
    // content is first asked for in the tests.
    TotemOfferTest() { OfferAPI::Initialize(); }

    /// Installed `daysAgo` days ago, and launched that many times since.
    static void Installed(int daysAgo, int launches) {
        LocalStorage::SetString(LocalStorage::FirstInstallLocalKey, WallClock::Today().AddDays(-daysAgo).ToString("yyyy-MM-dd"));
        LocalStorage::SetInt(LocalStorage::AppLaunchCountKey, launches);
    }
    /// The items of what the bundle grants now, as "type amount".
    std::string BundleGrant() {
        std::string items;
        for (const OfferItemContent& item : totem.GetOfferToGrant(*totem.GetContent().AllTogetherOffer).itemsList) {
            items += (items.empty() ? "" : ", ") + item.type + " " + std::to_string(item.amount);
        }
        return items;
    }

    TotemOfferController totem{IAPOfferIdsConfig()};
};

TEST_F(TotemOfferTest, ItComesOnALaterDayForFortyEightHoursAndNeverAgain) {
    Installed(0, 2);
    EXPECT_FALSE(totem.ShouldShowOnHome()) << "The install day.";
    Installed(1, 1);
    EXPECT_FALSE(totem.ShouldShowOnHome()) << "The first launch.";
    EXPECT_FALSE(LocalStorage::HasKey(LocalStorage::TotemOfferWindowEndUtcKey));

    Installed(1, 2);
    EXPECT_TRUE(totem.ShouldShowOnHome());
    // The full 48 hours remain at the first showing, although the install was a day earlier: the
    // window starts here, not at install.
    EXPECT_EQ(totem.GetTimeRemaining(), TimeSpan::FromHours(48));
    WallClock::Advance(TimeSpan::FromHours(21));
    EXPECT_EQ(totem.GetCountdownText(), "1d 3h");

    // 21 and 27 hours make exactly 48, so the offer is already gone at the moment the window ends.
    WallClock::Advance(TimeSpan::FromHours(27));
    EXPECT_FALSE(totem.ShouldShowOnHome());
    EXPECT_EQ(totem.GetCountdownText(), "");
    EXPECT_FALSE(totem.ShouldShowOnHome()) << "An expired window is not renewed.";

    LocalStorage::SetString(LocalStorage::TotemOfferWindowEndUtcKey, "soon");
    EXPECT_FALSE(totem.ShouldShowOnHome()) << "Nor is one that does not parse.";
}

TEST_F(TotemOfferTest, TheBundleGrantsTheStepsLeftWithTheirCurrenciesSummed) {
    Installed(1, 2);
    // Currencies are summed over the steps left and listed in the order they first appear. Buying
    // the first step takes out money 15 and gem 60, leaving 40 and 120, and gem now leads because
    // the next step starts with it.
    EXPECT_EQ(BundleGrant(), "money 55, gem 180, chest_elite 1, chest_commando 1");

    totem.RecordPurchase(*totem.GetContent().Steps[0]);
    EXPECT_EQ(BundleGrant(), "gem 120, chest_elite 1, money 40, chest_commando 1");
    EXPECT_TRUE(totem.ShouldShowOnHome()) << "A step keeps the offer running.";

    totem.RecordPurchase(*totem.GetContent().AllTogetherOffer);
    EXPECT_TRUE(totem.IsFullyCompleted());
    EXPECT_FALSE(totem.ShouldShowOnHome());
    EXPECT_FALSE(LocalStorage::HasKey(LocalStorage::TotemOfferWindowEndUtcKey));
}

TEST_F(TotemOfferTest, BuyingEveryStepCompletesItWithoutTheBundle) {
    Installed(1, 2);
    int changes = 0;
    totem.OnProgressChanged.Subscribe(Owner::App(), [&] { ++changes; });
    Offer other;
    other.offerID = "starter_pack";
    totem.RecordPurchase(other);
    EXPECT_EQ(changes, 0) << "Not its own.";
    // Each of the three steps reports one change. Together they complete the offer although the
    // bundle itself was not bought, and the bundle then has nothing left to grant.
    for (const std::optional<Offer>& step : totem.GetContent().Steps) totem.RecordPurchase(*step);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(totem.IsFullyCompleted());
    EXPECT_FALSE(totem.IsBundlePurchased());
    EXPECT_EQ(BundleGrant(), "");
}

}  // namespace
}  // namespace Kestrane
