/*
 * Holds a table of rule types, each with a function that reads one number about the player or the
 * events. Find picks the row for a rule's type, Evaluate reads the number and holds it against the
 * rule's bounds, and GetStateChangedAtUtc works back from the number to when it crossed a bound. A
 * number that cannot be read fails the rule. The rows keep no state, so each call reads afresh
 * from the sources passed in.
 */
#include "Scripts/shop/offers/rules/RuleResolver.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

using Player = IGameRuleDataProvider;

// The rule's type doubles as the name of the event to count. This reader does not touch the
// player, which may be null here.
std::optional<float> Events(const RuleSources& sources, const OfferRule& rule) {
    return float(sources.events.GetTotalCountForEvent(rule.type));
}

// Taking the getter as a template argument makes each instance a plain function that fits the
// table. The value becomes a float before the division, so 36 hours divided by 24 give 1.5 days,
// not 1. The player must not be null.
template <auto Get, int Divisor = 1>
std::optional<float> Datum(const RuleSources& sources, const OfferRule&) {
    const auto value = (sources.player->*Get)();
    return value ? std::optional(float(*value) / Divisor) : std::nullopt;
}

std::optional<float> PackPurchases(const RuleSources& sources, const OfferRule& rule) {
    std::vector<std::string> products;
    for (const std::string& piece : Split(rule.pack_ids, ',')) {
        // Blank pieces are dropped and the others trimmed, so stray commas and spaces in pack_ids
        // do no harm.
        if (!IsBlank(piece)) products.push_back(Trim(piece));
    }
    if (!products.empty()) return sources.player->GetIapPurchaseCount(products);
    Log::Warning("PackPurchaseCountRuleResolver.Evaluate: pack_ids is empty, rule not satisfied.");
    return {};
}

constexpr int HoursPerDay = 24;

// Only the rows with a tick count can tell when their state changed. That unit must match the one
// the reader returns: a row that divides hours by 24 needs ticks per day.
constexpr RuleResolver Resolvers[] = {
    {OfferEventManager::GameRound, "GameRoundRuleResolver", "gameRound", Events},
    {"cumulative_spend", "CumulativeSpendRuleResolver", "spendUsd", Datum<&Player::GetTotalIapRevenueUsd>},
    {"pack_purchase_count", "PackPurchaseCountRuleResolver", "packPurchases", PackPurchases},
    {"time_since_last_purchase", "TimeSinceLastPurchaseRuleResolver", "hoursSincePurchase", Datum<&Player::GetHoursSinceLastPurchase>,
     TimeSpan::TicksPerHour},
    {"days_since_install", "DaysSinceInstallRuleResolver", "daysSinceInstall", Datum<&Player::GetHoursSinceFirstAppStart, HoursPerDay>,
     TimeSpan::TicksPerDay},
    {"days_since_last_login", "DaysSinceLastLoginRuleResolver", "daysSinceLastLogin",
     Datum<&Player::GetHoursSincePreviousAppStart, HoursPerDay>, TimeSpan::TicksPerDay},
    {"login_count_of_day", "LoginCountOfDayRuleResolver", "loginsToday", Datum<&Player::GetSessionStartsToday>},
    {"levels", "LevelsRuleResolver", "level", Datum<&Player::GetCurrentLevel>},
    {"consecutive_losses", "ConsecutiveLossesRuleResolver", "consecutiveLosses", Datum<&Player::GetConsecutiveLevelFailures>},
    {"rvs_watched_today", "RvsWatchedTodayRuleResolver", "rvsWatched", Datum<&Player::GetRewardedVideosWatchedInLastDay>},
};

}  // namespace

const RuleResolver* RuleResolver::Find(std::string_view type) {
    // An exact, case-sensitive match. The result points into the static table, so it stays valid
    // and must not be deleted.
    const auto found = std::ranges::find(Resolvers, type, &RuleResolver::type);
    return found == std::end(Resolvers) ? nullptr : found;
}

bool RuleResolver::Evaluate(const RuleSources& sources, const OfferRule& rule) const {
    // Event counts do not need the player, so that reader alone may run without one.
    if (!sources.player && read != Events) {
        Log::Warning(Format("{0}.Evaluate: no game rule data provider is available, rule not satisfied.", name));
        return false;
    }
    const auto value = read(sources, rule);
    const auto verdict = [&](bool passed, std::string_view text) {
        Log::Info(Format("{0}.Evaluate: ", name) + Format(text, metric, value.value_or(0), rule.min_value, rule.max_value));
        return passed;
    };
    if (!value) return verdict(false, "game data unavailable, rule not satisfied. {0}=null.");
    // Bounds are inclusive, and one of zero or less is off. With min 3 and max 7, both 3 and 7
    // pass and 7.5 fails. A max of 0 therefore means no upper bound, not a demand for zero.
    if (rule.min_value > 0 && *value < rule.min_value) return verdict(false, "failed min bound. {0}={1} min={2}.");
    if (rule.max_value > 0 && *value > rule.max_value) return verdict(false, "failed max bound. {0}={1} max={3}.");
    return verdict(true, "passed. {0}={1} min={2} max={3}.");
}

std::optional<DateTime> RuleResolver::GetStateChangedAtUtc(const RuleSources& sources, const OfferRule& rule) const {
    if (ticksPerUnit == 0 || !sources.player) return {};
    // A missing number becomes -1, so the next test covers both a missing and a negative value.
    const float value = read(sources, rule).value_or(-1);
    if (value < 0) return {};
    // With min 3 and max 7 in days, a value of 5 crossed 3 two days ago and 8 crossed 7 one day
    // ago. A value of 2 has crossed neither, so the answer is two days ago, when the count began.
    float crossed = 0;
    if (rule.min_value > 0 && value >= rule.min_value) crossed = rule.min_value;
    if (rule.max_value > 0 && value > rule.max_value) crossed = rule.max_value;
    // Capped while still a double, because converting one that is too large for int64_t is
    // undefined.
    const double ticks = std::min(double(value - crossed) * double(ticksPerUnit), double(DateTime::MaxTicks));
    return WallClock::UtcNow() - TimeSpan(int64_t(ticks));
}

}  // namespace Kestrane
