/*
 * Checks repeatability from a seed and the evenness of the distributions, using fixed seeds so
 * that the statistical bounds give the same result on each run.
 */
#include "Engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Kestrane {

TEST(Random, ASeedRepeatsTheRun) {
    const auto run = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector items{1, 2, 3, 4, 5, 6, 7, 8};
        Random::Shuffle(items);
        return std::pair(items, Random::NewGuid());
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(Random, IntegerRangesAreEvenAndExcludeTheTop) {
    RandomStream stream(1);
    std::map<int, int> counts;
    // The top, 2, is left out: three values share 9000 draws, about 3000 each.
    for (int i = 0; i < 9000; ++i) ++counts[stream.Range(-1, 2)];
    EXPECT_EQ(counts.size(), 3u);
    for (int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 3000, 200);
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Random, PointsFillTheSphereEvenly) {
    RandomStream stream(1);
    int inner = 0;
    for (int i = 0; i < 8000; ++i) {
        const float distance = glm::length(stream.InsideUnitSphere());
        ASSERT_LE(distance, 1.0001f);
        inner += distance < 0.5f;
    }
    // A ball of half the radius has an eighth of the volume, so 8000 / 8 = 1000 points belong
    // inside it.
    EXPECT_NEAR(inner, 1000, 120);
}

}  // namespace Kestrane
