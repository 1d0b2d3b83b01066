// What the offer engine asks about the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrane {

// These two questions return plain values, so an implementation has no way to say that a value is
// unavailable, unlike the optional answers of IGameRuleDataProvider.
class IGameInfoProvider {
public:
    virtual ~IGameInfoProvider() = default;

    virtual int GetCurrentGameRound() const = 0;  ///< The arena, from 1. May throw.
    virtual int64_t GetSessionNumber() const = 0;
};

/// A datum that is unavailable fails the rules that read it.
class IGameRuleDataProvider {
public:
    virtual std::optional<float> GetTotalIapRevenueUsd() const = 0;
    // One total over the given ids. QVKGameInfoProvider answers nothing for an empty list.
    virtual std::optional<int> GetIapPurchaseCount(const std::vector<std::string>& productIds) const = 0;
    // Empty when no purchase has been recorded, so a rule on this number fails for a player who
    // has never bought.
    virtual std::optional<float> GetHoursSinceLastPurchase() const = 0;
    // Hours, which the rule table divides by 24 to get days.
    virtual std::optional<int> GetHoursSinceFirstAppStart() const = 0;
    virtual std::optional<int> GetHoursSincePreviousAppStart() const = 0;
    virtual std::optional<int> GetSessionStartsToday() const = 0;
    // QVKGameInfoProvider takes this from the same mission id as GetCurrentGameRound, but a failed
    // read gives an empty result here instead of an exception.
    virtual std::optional<int> GetCurrentLevel() const = 0;
    virtual std::optional<int> GetConsecutiveLevelFailures() const = 0;
    virtual std::optional<int> GetRewardedVideosWatchedInLastDay() const = 0;

protected:
    // Protected and not virtual, so nobody can delete a provider through this interface. Whoever
    // owns the object must hold it by another type.
    ~IGameRuleDataProvider() = default;
};

/// Answers from the publisher's SDK.
class QVKGameInfoProvider : public IGameInfoProvider, public IGameRuleDataProvider {
public:
    int GetCurrentGameRound() const override;
    int64_t GetSessionNumber() const override;

    std::optional<float> GetTotalIapRevenueUsd() const override;
    std::optional<int> GetIapPurchaseCount(const std::vector<std::string>& productIds) const override;
    std::optional<float> GetHoursSinceLastPurchase() const override;
    std::optional<int> GetHoursSinceFirstAppStart() const override;
    std::optional<int> GetHoursSincePreviousAppStart() const override;
    std::optional<int> GetSessionStartsToday() const override;
    std::optional<int> GetCurrentLevel() const override;
    std::optional<int> GetConsecutiveLevelFailures() const override;
    std::optional<int> GetRewardedVideosWatchedInLastDay() const override;
};

}  // namespace Kestrane
