/*
 * Binds league and bot settings to the names they are described by, and draws numbers from a bot's
 * ranges, ordering the ends first so that a reversed range gives the same span.
 */
#include "Scripts/home/headshot_league/LeagueData.h"

#include <algorithm>

#include "Engine/core/Random.h"

namespace Kestrane {

void BotData::DescribeValues(Fields& fields) {
    fields("count", count)("startHeadshotRange", startHeadshotRange)("maxHeadshotsTotalRange", maxHeadshotsTotalRange);
    fields("maxHeadshotsDailyRange", maxHeadshotsDailyRange)("normalIncreaseValueRange", normalIncreaseValueRange);
    fields("normalIncreaseChanceRange", normalIncreaseChanceRange);
    fields("maxHeadshotsReachedIncreaseValue", maxHeadshotsReachedIncreaseValue);
    fields("maxHeadshotsReachedIncreaseChance", maxHeadshotsReachedIncreaseChance);
    fields("maxTotalHeadshotsReachedIncreaseValue", maxTotalHeadshotsReachedIncreaseValue);
    fields("maxTotalHeadshotsReachedIncreaseChance", maxTotalHeadshotsReachedIncreaseChance);
}

int BotData::RollInclusive(IntRange range) {
    const auto [low, high] = std::minmax(range.min, range.max);
    // The 1 is added because the upper end of an integer draw is left out: {5, 2} becomes Range(2,
    // 6), which gives 2 to 5.
    return Random::Range(low, high + 1);
}

float BotData::RollChance(FloatRange range) {
    const auto [low, high] = std::minmax(range.min, range.max);
    return Random::Range(low, high);
}

void LeagueData::DescribeValues(Fields& fields) {
    fields("overflowLimits", overflowLimits)("isEnabled", isEnabled)("durationSeconds", durationSeconds);
    // The key here is unlockAtMatch, not the field's own name unlockMatchCount.
    fields("unlockAtMatch", unlockMatchCount)("botTypes", botTypes, NotRemote)("rankRewards", rankRewards, NotRemote);
}

}  // namespace Kestrane
