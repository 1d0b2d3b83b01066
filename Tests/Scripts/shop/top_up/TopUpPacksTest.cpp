/*
 * Checks how ChooseCashPacks fills its two slots for a given cash gap. Prices become a battle
 * factor through the default config, and the Cash function passed in turns that factor into money,
 * so no arena or shop is needed.
 */
#include <gtest/gtest.h>

#include "Scripts/shop/top_up/TopUpManager.h"

namespace Kestrane {
namespace {

Offer Pack(const std::string& id, float price) {
    Offer offer;
    offer.offerID = id;
    offer.priceType = "iap";
    offer.priceValue = price;
    // The amount 1 is not what gets granted: the chosen pack carries its factor instead.
    offer.itemsList.push_back({.type = "money", .amount = 1});
    return offer;
}

/// What a money factor pays in an arena whose win pays 100, rounded up to 500 as offers are.
int Cash(double factor) { return int(std::ceil(factor * 100 / 500)) * 500; }

TEST(TopUpPacks, TheCheapestPackThatCoversTheGapComesFirstAndTheNextPricierSecond) {
    const TopUpConfig config;  // 1.49 buys five battles' worth.
    const std::vector<Offer> packs{Pack("cashpack_s", 0.99f), Pack("cashpack_m", 2.99f), Pack("cashpack_l", 4.99f)};
    // The packs pay 500 (3.3 battles), 1,500 (10.03) and 2,000 (16.7).
    const std::pair<int, std::string> cases[] = {
        {500, "cashpack_s cashpack_m"},
        {501, "cashpack_m cashpack_l"},
        {1501, "cashpack_l cashpack_l"},
        {99999, "cashpack_l cashpack_l"},
    };
    // 500 is met exactly by the smallest pack and 501 just misses it. At 99999 no pack covers the
    // gap, so the largest is taken.
    for (const auto& [gap, expected] : cases) {
        const TopUpManager::Slots slots = TopUpManager::ChooseCashPacks(packs, gap, config, Cash);
        ASSERT_TRUE(slots[0] && slots[1]) << gap;
        EXPECT_EQ(slots[0]->offer.offerID + " " + slots[1]->offer.offerID, expected) << gap;
    }
}

TEST(TopUpPacks, APackGrantsTheRoundedFactorThatItShows) {
    const TopUpConfig config;
    const TopUpManager::Slots slots = TopUpManager::ChooseCashPacks({Pack("cashpack_m", 2.99f)}, 1, config, Cash);
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->offer.itemsList.front().amount, 10);  // 2.99 / 1.49 x 5 = 10.03
    // Rounding comes before the payout: Cash(10) is 1000, while the raw 10.03 would be rounded up
    // to 1500.
    EXPECT_EQ(slots[0]->RewardAmount, Cash(10));
    EXPECT_EQ(slots[0], slots[1]) << "The last pack fills both slots.";
}

TEST(TopUpPacks, WithoutPacksBothSlotsStayEmpty) {
    const TopUpManager::Slots slots = TopUpManager::ChooseCashPacks({}, 100, TopUpConfig(), Cash);
    EXPECT_FALSE(slots[0] || slots[1]);
}

}  // namespace
}  // namespace Kestrane
