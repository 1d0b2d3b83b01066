#pragma once

#include "Scripts/shop/offers/rules/RuleResolver.h"

namespace Kestrane {

/// Judges lists of rules, and remembers the sticky ones that have passed. A rule that is null or of no known type passes.
class OfferRuleManager {
public:
    OfferRuleManager(const OfferEventManager& events, const IGameRuleDataProvider* player) : _sources{events, player} {}

    bool AreRulesValid(const Offer& offer);
    bool ArePopupRulesValid(const OfferPopup& popup);
    /// When the rules last switched between passing and failing; nothing unless every one of them can tell.
    std::optional<DateTime> GetRulesStateChangedAtUtc(const Offer& offer) const;

private:
    using Rules = std::vector<std::optional<OfferRule>>;

    bool AreRulesValid(const Rules& rules, bool matchAll, const std::string& stickyScope, const std::string& description);
    bool IsRuleValid(const Rules& rules, size_t index, const std::string& stickyScope, const std::string& description);
    bool IsStuck(const OfferRule& rule, const std::string& stickyKey) const;

    RuleSources _sources;
    SavedState<std::vector<std::string>> _validatedStickyKeys{"zrosp_offer_rule_manager",
                                                              "OfferRuleManager.LoadState: failed to load sticky state."};
};

}  // namespace Kestrane
