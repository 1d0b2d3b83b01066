/*
 * Prepares the bot for a match in two separate steps: its strength and its behaviour. Strength
 * starts from a power looked up by trophies, is raised by a random percentage and is then split
 * into health and damage. Behaviour is a preset found by league and win streak. The lookup tables
 * can be replaced by payloads, which are checked here first.
 */
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"

#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/match/rating/RatingHelper.h"

namespace Kestrane {
namespace {

constexpr float PowerFactor = 1.139f;  // Power is health times damage times this.
constexpr float LeastHealth = 100, LeastDamage = 25;

}  // namespace

bool BotPowerDistributionConfig::Validate(const std::vector<BotPowerDistributionRange>& payload, std::vector<std::string>& problems) {
    if (payload.empty()) problems.push_back("power distribution list is empty");
    // Equal bounds are accepted.
    for (const auto& [min, max] : payload) {
        if (min > max) problems.push_back(Format("min ({0}) is greater than max ({1})", min, max));
    }
    return problems.empty();
}

void BotPowerDistributionConfig::ApplyPayload(const std::vector<BotPowerDistributionRange>& payload) {
    _powerDistribution = payload;
    const auto text = [](const BotPowerDistributionRange& range) { return Format("({0:F2}, {1:F2})", range.min, range.max); };
    Log::Info("[BotPowerDistributionConfig] Json loaded successfully - " + Join(", ", payload | std::views::transform(text)));
}

// The last entry at or below the trophies wins, which relies on the ascending order that
// `Validate` checks. With entries 0:100 and 500:200, 499 trophies give 100 and 500 give 200. Below
// the first entry its power still applies; an empty list gives 0.
int TrophyToPowerConfig::GetPower(int playerTrophies) const {
    int power = _entries.empty() ? 0 : _entries.front().power;
    for (const TrophyToPowerEntry& entry : _entries) {
        if (entry.playerTrophy <= playerTrophies) power = entry.power;
    }
    return power;
}

bool TrophyToPowerConfig::Validate(const std::vector<TrophyToPowerEntry>& payload, std::vector<std::string>& problems) {
    if (payload.empty()) problems.push_back("no trophy to power entries");
    for (size_t i = 1; i < payload.size(); ++i) {
        const int before = payload[i - 1].playerTrophy, now = payload[i].playerTrophy;
        // Equal neighbours pass, and `GetPower` then uses the later one.
        if (now < before) problems.push_back(Format("playerTrophy decreases at index {0}: {1} -> {2}", i, before, now));
    }
    return problems.empty();
}

void TrophyToPowerConfig::ApplyPayload(const std::vector<TrophyToPowerEntry>& payload) {
    _entries = payload;
    const auto text = [](const TrophyToPowerEntry& entry) { return Format("{0}:{1}", entry.playerTrophy, entry.power); };
    Log::Info("[TrophyToPowerConfig] Json loaded successfully - " + Join(", ", payload | std::views::transform(text)));
}

void EnemyBehaviourProvider::Describe(Fields& fields) {
    fields("defaultEnemyBehaviourConfig", _defaultEnemyBehaviourConfig)("leagueBots", _leagueBots);
    fields("botPowerDistributionConfig", _botPowerDistributionConfig)("trophyToPowerConfig", _trophyToPowerConfig);
}

void EnemyBehaviourProvider::OnCreate() {
    Cheats cheats(this, CheatSource::EnemyBehaviour, "Gameplay");
    const auto addSwitch = [&](const char* label, bool& value) {
        cheats.Toggle(
            label, [&value] { return value; }, [&value](bool on) { value = on; });
    };
    addSwitch("Show Semi-Wallhack Area", _showSemiWallhackAreaOverride);
    addSwitch("Show Bot State", _showBotStateDebugLabelOverride);
    // The text is built when asked for, so it follows the player's current league.
    cheats.Info("Bot Power Distribution", [this] {
        const auto [min, max] = _botPowerDistributionConfig->GetRange(_ratingHelper->CurrentLeague());
        return Format("{0:0.###} - {1:0.###} (league {2})", min, max, _ratingHelper->CurrentLeague());
    });
}

// The exponent is health's share: the two powers multiply back to `power`, apart from rounding and
// the minimums. Power 1000 at 0.5 gives health 32, raised to 100, and damage 28. The power
// returned is worked out again from these, here 3189, so it can exceed the one asked for.
FighterStrength EnemyBehaviourProvider::SplitPower(int power, float exponent) {
    const int health = RoundToInt(std::fmax(std::pow(float(power), exponent), LeastHealth));
    const int damage = RoundToInt(std::fmax(std::pow(float(power), 1 - exponent) / PowerFactor, LeastDamage));
    return {damage, health, RoundToInt(float(int64_t(health) * damage) * PowerFactor)};
}

// `selectedLeague` decides only the trophy bound, and through it the base power; the percentage
// and the split go by the current league.
void EnemyBehaviourProvider::GenerateEnemyPower(int selectedLeague) {
    _cappedPlayerTrophy = _ratingHelper->GetArenaUpperBound(selectedLeague);
    const int basePower = _trophyToPowerConfig->GetPower(_cappedPlayerTrophy);
    Log::Info(Format("Trophy lookup input={0}, power={1}", _cappedPlayerTrophy, basePower));
    // The offset is a percentage: a base of 500 with an offset of 20 becomes 600.
    const int power = RoundToInt(float(basePower) * (float(_botRatingProvider->GetBotPowerOffset()) / 100 + 1));
    const auto [min, max] = _botPowerDistributionConfig->GetRange(_ratingHelper->CurrentLeague());
    _strength = SplitPower(power, Random::Range(min, max));
}

void EnemyBehaviourProvider::GenerateBotBehaviour() {
    // A league beyond the list uses the nearest entry, and so does a streak beyond the rows. A
    // league without any rows throws, since `ForWinStreak` reads the first one.
    const LeagueBotsData& league = ForLeague(_leagueBots, _ratingHelper->CurrentLeague());
    _currentEnemyBehaviourConfig = ForWinStreak(league.WinStreaksData, _winStreakCounter->CurrentWinStreak()).enemyBehaviourConfig;
    Log::Info("Setup " + BotPresetName() + " bot config");
}

}  // namespace Kestrane
