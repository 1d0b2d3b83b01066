/*
 * Judges the rules of an offer or a popup, requiring either all of them or any one, and stops at
 * the first rule that settles the result. Each usable rule is handed to the resolver for its type.
 * A sticky rule that passes has its key saved, and from then on it passes without being evaluated.
 * Offers and popups share this path and the saved keys, and differ in the scope that starts each
 * key.
 */
#include "Scripts/shop/offers/rules/OfferRuleManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

// The rule at the index must not be null. Repeats of a type are numbered by their place among
// rules of that type: two levels rules in offer A get A:levels and A:levels#1. Swapping them in
// the config would therefore swap their saved passes.
std::string StickyKey(const std::vector<std::optional<OfferRule>>& rules, size_t index, const std::string& scope) {
    const std::string& type = rules[index]->type;
    const auto earlier =
        std::count_if(rules.begin(), rules.begin() + ptrdiff_t(index), [&](const auto& rule) { return rule && rule->type == type; });
    return Format(earlier > 0 ? "{0}:{1}#{2}" : "{0}:{1}", scope, type, earlier);
}

}  // namespace

bool OfferRuleManager::AreRulesValid(const Offer& offer) {
    return AreRulesValid(offer.rules, offer.flag.match_all_rules, offer.offerID, "offerId=" + offer.offerID);
}

bool OfferRuleManager::ArePopupRulesValid(const OfferPopup& popup) {
    // The prefix keeps a popup's sticky keys apart from those of an offer with the same id.
    return AreRulesValid(popup.rules, popup.match_all_rules, "popup::" + popup.popup_id, "popupId=" + popup.popup_id);
}

bool OfferRuleManager::AreRulesValid(const Rules& rules, bool matchAll, const std::string& stickyScope, const std::string& description) {
    for (size_t index = 0; index < rules.size(); ++index) {
        // When all must match, the first failure returns false; otherwise the first pass returns
        // true. Later rules are not evaluated, so a sticky one among them is not recorded on this
        // call.
        if (IsRuleValid(rules, index, stickyScope, description) != matchAll) return !matchAll;
    }
    // An empty list passes in both modes. A list that needs one match and found none fails.
    return matchAll || rules.empty();
}

bool OfferRuleManager::IsRuleValid(const Rules& rules, size_t index, const std::string& stickyScope, const std::string& description) {
    const auto& rule = rules[index];
    if (!rule || rule->type.empty()) {
        const char* fault = rule ? "rule entry has null or empty type" : "null entry in rules list";
        Log::Warning(Format("OfferRuleManager.AreRulesValid: {0} for {1} at index={2}, defaulting to true.", fault, description, index));
        return true;
    }
    const std::string key = StickyKey(rules, index, stickyScope);
    // Comes before the resolver, so a recorded pass holds even when the player's data is now
    // unavailable.
    if (IsStuck(*rule, key)) {
        Log::Info(Format("OfferRuleManager.IsRuleValid: sticky shortcut for {0} type={1}.", description, rule->type));
        return true;
    }
    const RuleResolver* resolver = RuleResolver::Find(rule->type);
    if (!resolver) {
        Log::Warning(Format("OfferRuleManager.IsRuleValid: no resolver for type={0}, defaulting to true.", rule->type));
        return true;
    }
    const bool passed = resolver->Evaluate(_sources, *rule);
    if (passed && rule->sticky_active) {
        // A key that is already stored returned above, so it is not added twice.
        _validatedStickyKeys->push_back(key);
        _validatedStickyKeys.Save();
    }
    return passed;
}

bool OfferRuleManager::IsStuck(const OfferRule& rule, const std::string& stickyKey) const {
    return rule.sticky_active && std::ranges::count(*_validatedStickyKeys, stickyKey) > 0;
}

std::optional<DateTime> OfferRuleManager::GetRulesStateChangedAtUtc(const Offer& offer) const {
    // One rule decides a list: a failing one when all must match, else a passing one. Without such a rule, the last to change did.
    std::optional<DateTime> firstDeciding, latest;
    for (size_t index = 0; index < offer.rules.size(); ++index) {
        const auto& rule = offer.rules[index];
        const RuleResolver* resolver = rule ? RuleResolver::Find(rule->type) : nullptr;
        // A rule that is stuck, null or of unknown type has no time of change, which leaves the
        // answer for the whole list unknown.
        if (!resolver || IsStuck(*rule, StickyKey(offer.rules, index, offer.offerID))) return {};
        const auto changed = resolver->GetStateChangedAtUtc(_sources, *rule);
        if (!changed) return {};
        latest = std::max(latest, changed);
        // When all must match and two rules have failed since Monday and Wednesday, the list has
        // failed since Monday, so the earliest time is kept.
        if (resolver->Evaluate(_sources, *rule) != offer.flag.match_all_rules)
            firstDeciding = std::min(firstDeciding.value_or(*changed), *changed);
    }
    return firstDeciding ? firstDeciding : latest;
}

}  // namespace Kestrane
