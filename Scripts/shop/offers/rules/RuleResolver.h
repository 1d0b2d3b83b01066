#pragma once

#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/offers/rules/GameInfo.h"
#include "Scripts/shop/offers/state/OfferCounters.h"

namespace Kestrane {

struct RuleSources {
    const OfferEventManager& events;
    const IGameRuleDataProvider* player;  ///< May be null.
};

/// One type of rule: a number about the player, which the rule bounds.
struct RuleResolver {
    std::string_view type, name, metric;
    std::optional<float> (*read)(const RuleSources&, const OfferRule&);
    int64_t ticksPerUnit = 0;  ///< For a number that grows with the clock.

    /// Null for an unknown type.
    static const RuleResolver* Find(std::string_view type);

    bool Evaluate(const RuleSources& sources, const OfferRule& rule) const;
    /// When the number last crossed a bound, if it is one that can tell.
    std::optional<DateTime> GetStateChangedAtUtc(const RuleSources& sources, const OfferRule& rule) const;
};

}  // namespace Kestrane
