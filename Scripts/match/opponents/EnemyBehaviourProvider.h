/*
 * Remote tables and the component that turns them into the next bot. Two JSON entries supply the
 * exponent ranges by league and the power by trophies; the component holds both as assets, next to
 * its own presets grouped by league and win streak. The two Generate methods change its state,
 * while the getters behind `IOpponentProfile` and `IBotStrength` only hand out what is in the
 * fields, so generate first and read afterwards.
 */
#pragma once

#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/match/bots/EnemyBehaviourConfig.h"
#include "Scripts/match/bots/IOpponentProfile.h"
#include "Scripts/match/opponents/BotRatingProvider.h"

namespace Kestrane {

struct BotPowerDistributionRange {
    // Both ends start at 0, and as an exponent 0 would make health 1 whatever the power.
    float min = 0, max = 0;

    void Describe(Fields& fields) { fields("min", min)("max", max); }
};

/// By league, the exponent that splits a bot's power: the higher, the more goes into health and the less into damage.
class BotPowerDistributionConfig : public RemoteJsonEntry<std::vector<BotPowerDistributionRange>> {
public:
    // Returned by value, so a range already taken stays as it was when a new payload is applied.
    BotPowerDistributionRange GetRange(int league) const { return ForLeague(_powerDistribution, league); }

private:
    void DescribeValues(Fields& fields) override { fields("PowerDistribution", _powerDistribution); }
    bool Validate(const std::vector<BotPowerDistributionRange>& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const std::vector<BotPowerDistributionRange>& payload) override;

    std::vector<BotPowerDistributionRange> _powerDistribution;
};

struct TrophyToPowerEntry {
    // Power moves in steps, not along a line between entries: with {0, 100} and {50, 180}, 20
    // trophies give 100 and 60 give 180.
    int playerTrophy = 0, power = 0;

    void Describe(Fields& fields) { fields("playerTrophy", playerTrophy)("power", power); }
};

class TrophyToPowerConfig : public RemoteJsonEntry<std::vector<TrophyToPowerEntry>> {
public:
    /// Of the last entry reached, or else of the first.
    int GetPower(int playerTrophies) const;

private:
    void DescribeValues(Fields& fields) override { fields("Entries", _entries); }
    bool Validate(const std::vector<TrophyToPowerEntry>& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const std::vector<TrophyToPowerEntry>& payload) override;

    std::vector<TrophyToPowerEntry> _entries;
};

struct WinStreakBotsData {
    int WinStreak = 0;
    Asset<EnemyBehaviourConfig> enemyBehaviourConfig;

    void Describe(Fields& fields) { fields("WinStreak", WinStreak)("enemyBehaviourConfig", enemyBehaviourConfig); }
};

struct LeagueBotsData {
    std::vector<WinStreakBotsData> WinStreaksData;

    void Describe(Fields& fields) { fields("WinStreaksData", WinStreaksData); }
};

/// Generates the next opponent's strength and skill.
class EnemyBehaviourProvider : public Component, public IOpponentProfile, public IBotStrength {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_botRatingProvider)(_winStreakCounter)(_ratingHelper); }

    /// Health is power to that exponent, and damage is what remains.
    static FighterStrength SplitPower(int power, float exponent);
    /// An earlier arena than the player's best holds the opponent to that arena's trophies.
    void GenerateEnemyPower(int selectedLeague);
    void GenerateBotBehaviour();

    int CappedPlayerTrophy() const { return _cappedPlayerTrophy; }
    // A reference to the preset in use at the time of the call; ask again after generating another
    // bot.
    const EnemyBehaviourConfig& CurrentEnemyBehaviourConfig() override { return Preset(); }
    int EnemyHealth() const override { return _strength.health; }
    int EnemyDamage() const override { return _strength.damage; }
    FighterStrength BotStrength() const override { return _strength; }
    std::string BotPresetName() const override { return Preset().Name(); }
    // Comes from this component's own switch and not from the preset, so a change of bot leaves it
    // alone.
    bool ShowSemiWallhackArea() const override { return _showSemiWallhackAreaOverride; }
    bool ShowBotStateDebugLabel() const { return _showBotStateDebugLabelOverride; }

private:
    void OnCreate() override;
    const EnemyBehaviourConfig& Preset() const {
        return _currentEnemyBehaviourConfig ? *_currentEnemyBehaviourConfig : *_defaultEnemyBehaviourConfig;
    }

    // `Preset()` dereferences the first whenever the second is empty, so the first must be
    // assigned.
    Asset<EnemyBehaviourConfig> _defaultEnemyBehaviourConfig, _currentEnemyBehaviourConfig;
    std::vector<LeagueBotsData> _leagueBots;
    Asset<BotPowerDistributionConfig> _botPowerDistributionConfig;
    Asset<TrophyToPowerConfig> _trophyToPowerConfig;
    Ref<BotRatingProvider> _botRatingProvider;
    Ref<IWinStreak> _winStreakCounter;
    Ref<RatingHelper> _ratingHelper;

    // Three getters read this one pair, which keeps health and damage from the same split
    // together.
    FighterStrength _strength;
    int _cappedPlayerTrophy = 0;
    bool _showSemiWallhackAreaOverride = false, _showBotStateDebugLabelOverride = false;
};

}  // namespace Kestrane
