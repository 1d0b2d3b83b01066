#pragma once

#include "Scripts/foundation/helpers/MonoSingleton.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/match/rating/PrefsInt.h"

namespace Kestrane {

class BotRatingProvider;
class IMoney;
class LevelsManager;

struct JsonScriptedTrophyList {
    std::optional<std::vector<int>> scriptedTrophyList;

    void Describe(Fields& fields) { fields("scriptedTrophyList", scriptedTrophyList); }
};

/// What a new player's first wins pay, whatever the ratings.
class ScriptedTrophyListConfig : public RemoteJsonEntry<JsonScriptedTrophyList> {
public:
    std::vector<int> ScriptedTrophyList;

private:
    void DescribeValues(Fields& fields) override { fields("ScriptedTrophyList", ScriptedTrophyList); }
    bool Validate(const JsonScriptedTrophyList& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const JsonScriptedTrophyList& payload) override;
};

/// The player's trophies: what a match pays, and which arena they have reached.
class RatingHelper : public MonoSingleton<RatingHelper>, public ITrophyProgress {
public:
    static constexpr float LOSE_COEF = 0.1f, CHANGE_COEF = 200, CALIBRATION_COEF = 1500;
    static constexpr std::string_view ScriptedTrophyIndexKey = "scripted_trophy_index";
    static constexpr std::string_view UsingScriptedTrophyListKey = "using_scripted_trophy_list";

    struct Reward {
        int winner, loser;  ///< A defeat earns trophies too.
    };

    void Describe(Fields& fields) override { fields("Rating", _rating)("_scriptedTrophyListConfig", _scriptedTrophyListConfig); }
    void Inject(Container& services) override;

    PrefsInt& Rating() const { return *_rating; }
    int PlayerRating() const override { return _rating->ActualValue(); }
    int EnemyRating() const { return _enemyRating; }
    /// The highest arena unlocked.
    int CurrentLeague() const;
    int GetArenaUpperBound(int arenaIndex) const;
    std::optional<UserSegment> TryGetUserSegmentTrophyProgress() const override;
    /// A money amount that grows with the arena, rounded up to a multiple.
    int GetMoneyReward(double moneyFactor, int roundTo) const;

    static Reward CalculateReward(int winnerRating, int loserRating);
    /// After the player's victory this uses up the next scripted reward, if there is one.
    Reward GetReward(int winnerRating, int loserRating, bool victory);
    void AddRating(int amount, const std::string& source);
    void GenerateEnemyRating(int cappedPlayerTrophy);

private:
    void OnCreate() override;
    std::optional<int> TryConsumeScriptedTrophyReward();

    Asset<PrefsInt> _rating;
    Asset<ScriptedTrophyListConfig> _scriptedTrophyListConfig;
    Ref<LevelsManager> _levelsManager;
    Ref<BotRatingProvider> _botRatingProvider;
    Ref<IMoney> _money;
    int _enemyRating = 0;
};

}  // namespace Kestrane
