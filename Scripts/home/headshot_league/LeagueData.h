#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

/// How one kind of league bot scores. Ranges may be written either way round.
class BotData : public RemoteJsonEntry<> {
public:
    struct IntRange {
        int min = 0, max = 0;
        void Describe(Fields& fields) { fields("min", min)("max", max); }
    };
    struct FloatRange {
        float min = 0, max = 0;
        void Describe(Fields& fields) { fields("min", min)("max", max); }
    };

    int count = 0;  ///< Bots of this kind in a league.
    IntRange startHeadshotRange;
    IntRange maxHeadshotsTotalRange;  ///< The total cap.
    IntRange maxHeadshotsDailyRange;  ///< The cap of one local day.
    IntRange normalIncreaseValueRange;
    FloatRange normalIncreaseChanceRange;      ///< A chance is drawn from it at each step.
    int maxHeadshotsReachedIncreaseValue = 0;  ///< A step at a cap.
    float maxHeadshotsReachedIncreaseChance = 0;
    int maxTotalHeadshotsReachedIncreaseValue = 1;  ///< A step past the total cap, when the league lets bots overflow.
    float maxTotalHeadshotsReachedIncreaseChance = 0.02f;

    /// Both ends included.
    static int RollInclusive(IntRange range);
    static float RollChance(FloatRange range);

private:
    void DescribeValues(Fields& fields) override;
};

/// What one rank wins: money as a money factor, gems as a number, chests as a count. Less than 1 is nothing.
struct TournamentRankReward {
    CurrencyType RewardType = CurrencyType::Money;
    int Amount = 0;

    void Describe(Fields& fields) { fields("RewardType", RewardType)("Amount", Amount); }
};

/// The league's field, length and prizes.
class LeagueData : public RemoteJsonEntry<> {
public:
    bool overflowLimits = false;  ///< Bots at their total cap may still grow.
    bool isEnabled = true;
    int durationSeconds = 7 * 24 * 3600;
    int unlockMatchCount = 20;
    std::vector<Asset<BotData>> botTypes;
    std::vector<TournamentRankReward> rankRewards;  ///< Rank 1 first; later ranks win nothing.

    bool IsLeagueSystemEnabled() const { return isEnabled; }

private:
    void DescribeValues(Fields& fields) override;
};

}  // namespace Kestrane
