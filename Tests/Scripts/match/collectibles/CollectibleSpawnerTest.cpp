/*
 * Checks that the picked spots are distinct, as many as can be had, and clumped together.
 */
#include "Scripts/match/collectibles/CollectibleSpawner.h"

#include <gtest/gtest.h>

#include <set>

#include "Engine/core/Random.h"

namespace Kestrane {
namespace {

TEST(ClumpedSpots, AreAsManyAsAskedForAndAllDifferent) {
    Random::Seed(1);
    for (const float bias : {0.0f, 0.4f, 1.0f}) {
        for (int count = 0; count <= 12; ++count) {
            const std::vector<int> picked = PickClumpedSpots(10, count, bias);
            // Asking for 11 or 12 of 10 spots gives all 10.
            EXPECT_EQ(int(picked.size()), std::min(count, 10));
            EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), picked.size());
        }
    }
    EXPECT_EQ(PickClumpedSpots(10, 2, 1), (std::vector{0, 1})) << "a walk that picks nothing is topped up from the start";
}

TEST(ClumpedSpots, ComeInPairs) {
    Random::Seed(1);
    // The picks are random, so many draws are tried; each pair must be neighbours in rising order.
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> picked = PickClumpedSpots(10, 2, 0.4f);
        EXPECT_EQ(picked[1] - picked[0], 1);
    }
}

}  // namespace
}  // namespace Kestrane
