/*
 * Chooses the pop-ups for the current location, looks single ones up by id, and records those that
 * were shown. For a location, each trigger that fires walks its list of pop-up ids, and a
 * candidate must have all its offers eligible or owned before display conditions, trigger cooldown
 * and pop-up rules are checked. The triggerId set on the result ties a later RecordPopupShown to
 * the rotation and cooldown of that trigger. IsPopupAvailable makes similar checks without a
 * trigger and without recording activations.
 */
#include "Scripts/shop/offers/OfferManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

std::vector<OfferPopup> OfferManager::GetPopupOffersForCurrentLocation() {
    const std::string& location = _transitionManager.GetCurrentLocation();
    if (location.empty()) {
        Log::Info("OfferManager.GetPopupOffersForCurrentLocation: location is null or empty.");
        return {};
    }
    Log::Info(Format("OfferManager.GetPopupOffersForCurrentLocation: evaluating popup offers for location: {0}.", location));
    std::vector<OfferPopup> popups;
    for (const auto& [id, trigger] : _configuration.GetTriggers()) {
        if (trigger.location_id != location) continue;
        // Whether a trigger fires depends on how often the player has made this transition, from
        // the trigger's source to the location.
        if (trigger.FiresAt(_transitionManager.GetCountForTransition(trigger.location_source_id, location)))
            AddTriggeredPopups(trigger, popups);
    }
    return popups;
}

void OfferManager::AddTriggeredPopups(const OfferTrigger& trigger, std::vector<OfferPopup>& popups) {
    const std::string step = "OfferManager.GetPopupOffersForCurrentLocation: ";
    const std::vector<std::string>& ids = trigger.popup_ids;
    if (ids.empty()) return Log::Warning(step + "trigger has no popup_ids. trigger_id=" + trigger.trigger_id);

    const auto lastShown = std::ranges::find(ids, _rotationManager.GetLastPopupIdForTrigger(trigger.trigger_id));
    // Alternation resumes after the pop-up shown last. With A, B and C and B shown last, the order
    // is C, A, B. If C was last, start is 3 and the modulo below wraps it to 0. An id that is no
    // longer in the list starts again at the front.
    const size_t start = trigger.alternating_popups && lastShown != ids.end() ? size_t(lastShown - ids.begin()) + 1 : 0;
    // The limit is for this trigger alone, on top of what earlier triggers added: with 2 pop-ups
    // present and a maximum of 3, it stops at 5. A maximum of zero or less counts as 1.
    const size_t full = popups.size() + size_t(std::max(trigger.max_popup_count, 1));
    std::vector<std::string> tried;
    for (size_t turn = 0; turn < ids.size() && popups.size() < full; ++turn) {
        const size_t index = (start + turn) % ids.size();
        // An id listed twice is tried once, whether it was accepted or not. The check covers this
        // trigger only, so two triggers can return the same pop-up.
        if (std::ranges::count(tried, ids[index]) > 0) continue;
        tried.push_back(ids[index]);
        Log::Info(step + Format("trying {0} candidate. trigger_id={1} candidateIndex={2} candidateId={3}.",
                                trigger.alternating_popups ? "alternating" : "ordered", trigger.trigger_id, index, ids[index]));
        if (auto popup = TryBuildValidPopup(trigger, ids[index])) popups.push_back(std::move(*popup));
    }
}

std::optional<OfferPopup> OfferManager::TryBuildValidPopup(const OfferTrigger& trigger, const std::string& popupId) {
    const OfferPopup* configured = FindPopup("TryBuildValidPopup", popupId);
    if (!configured) return {};
    if (configured->offer_id.empty()) {
        Log::Warning("OfferManager.TryBuildValidPopup: popup has no offer_ids. popup_id=" + popupId);
        return {};
    }
    OfferPopup popup = *configured;
    popup.triggerId = trigger.trigger_id;
    // One offer that is neither eligible nor owned drops the whole pop-up. An unknown id is
    // neither, so the method returns before the pointer is used.
    for (const std::string& offerId : popup.offer_id) {
        const Offer* offer = _configuration.GetOffer(offerId);
        const bool eligible = IsOfferEligible(offer);
        const bool owned = offer && IsOwnedIn(popup, *offer);
        if (!eligible && !owned) return {};
        popup.offers.emplace_back(CopyForCaller(*offer)).IsOwned = owned;
    }
    const std::string_view obstacle = FindPopupObstacle(trigger, popup);
    if (obstacle.empty()) return popup;
    Log::Info(Format("OfferManager.TryBuildValidPopup: popup filtered out by {0}. popup_id={1}", obstacle, popupId));
    return {};
}

// Returns the first reason against the pop-up, or empty text when there is none. A pop-up without
// an entry in cooldown_per_popup gets a cooldown of 0.
std::string_view OfferManager::FindPopupObstacle(const OfferTrigger& trigger, const OfferPopup& popup) {
    if (!_popupDisplayManager.CanShowPopup(popup)) return "display conditions";
    const int cooldown = trigger.cooldown_per_popup.GetOr(popup.popup_id, 0);
    if (!_triggerCooldownManager.CanShowPopup(trigger.trigger_id, popup.popup_id, cooldown)) return "trigger cooldown";
    return _ruleManager.ArePopupRulesValid(popup) ? "" : "popup rules";
}

// Makes no check of eligibility or display conditions and sets no triggerId.
std::optional<OfferPopup> OfferManager::GetPopupById(const std::string& popupId) {
    const OfferPopup* configured = FindPopup("GetPopupById", popupId);
    if (!configured) return {};
    OfferPopup popup = *configured;
    popup.offer_id.clear();
    popup.buttons.clear();
    // Buttons belong to offers by position, so both lists are rebuilt together. With offers A, X
    // and B, buttons 1, 2 and 3, and X unknown, the result has A and B with buttons 1 and 3. There
    // may be fewer buttons than offers.
    for (size_t index = 0; index < configured->offer_id.size(); ++index) {
        const std::string& offerId = configured->offer_id[index];
        const Offer* offer = _configuration.GetOffer(offerId);
        if (!offer) {
            Log::Warning(
                Format("OfferManager.GetPopupById: popup references an unknown offer. popup_id={0} offer_id={1}", popupId, offerId));
            continue;
        }
        popup.offers.emplace_back(CopyForCaller(*offer)).IsOwned = IsOwnedIn(*configured, *offer);
        popup.offer_id.push_back(offerId);
        if (index < configured->buttons.size()) popup.buttons.push_back(configured->buttons[index]);
    }
    return popup;
}

// Asks the managers directly instead of calling EvaluateOffer, so a query starts no activation or
// cooldown. It can still make the limit manager close a period that has ended. Trigger cooldowns
// play no part, as no trigger is involved.
bool OfferManager::IsPopupAvailable(const std::string& popupId) {
    const OfferPopup* popup = FindPopup("IsPopupAvailable", popupId);
    if (!popup) return false;
    const auto verdict = [&](bool available, std::string_view text, LogLevel level = LogLevel::Info) {
        Log::Write(level, Format("OfferManager.IsPopupAvailable: {0}. popup_id={1}", text, popupId));
        return available;
    };
    if (popup->offer_id.empty()) return verdict(false, "popup has no offer_ids", LogLevel::Warning);
    if (!std::ranges::all_of(popup->offer_id, [&](const std::string& id) { return IsLinkedOfferAvailable(*popup, id); })) return false;
    if (!_popupDisplayManager.CanShowPopup(*popup)) return verdict(false, "unavailable, blocked by display conditions");
    if (!_ruleManager.ArePopupRulesValid(*popup)) return verdict(false, "unavailable, blocked by popup rules");
    return verdict(true, "available");
}

// Follows the order of checks in EvaluateOffer and adds the cooldown at the end; a new check there
// probably belongs here too.
bool OfferManager::IsLinkedOfferAvailable(const OfferPopup& popup, const std::string& offerId) {
    const auto verdict = [&](bool available, std::string_view text, LogLevel level = LogLevel::Info) {
        Log::Write(level, Format("OfferManager.IsPopupAvailable: {0}. popup_id={1} offer_id={2}", text, popup.popup_id, offerId));
        return available;
    };
    const Offer* offer = _configuration.GetOffer(offerId);
    if (!offer) return verdict(false, "popup references an unknown offer", LogLevel::Warning);
    // Comes first because an owned part is kept in the pop-up even if its own limit or cooldown
    // would refuse it.
    if (IsOwnedIn(popup, *offer)) return verdict(true, "linked offer is owned, kept");
    if (!_ruleManager.AreRulesValid(*offer)) return verdict(false, "unavailable, linked offer failed rules");
    if (IsSoldOut(*offer)) return verdict(false, "unavailable, every sub-offer the linked offer bundles has been purchased");
    if (_limitManager.IsLimitReached(*offer)) return verdict(false, "unavailable, linked offer reached a limit");
    if (_activationManager.IsDurationLimitReached(*offer)) return verdict(false, "unavailable, linked offer's duration window has ended");
    if (_cooldownManager.GetCooldownEnd(*offer)) return verdict(false, "unavailable, linked offer is on cooldown");
    return true;
}

void OfferManager::RecordPopupShown(const OfferPopup& popup) {
    if (popup.triggerId.empty()) {
        Log::Info(
            "OfferManager.RecordPopupShown: popup.triggerId is null or empty — display counts are recorded but rotation and trigger "
            "cooldown state are not updated. popup_id=" +
            popup.popup_id);
    }
    // Called once the pop-up has been on screen. Building one in TryBuildValidPopup doesn't
    // advance the rotation, so asking twice without showing anything starts from the same
    // candidate.
    _popupDisplayManager.RecordPopupShown(popup.popup_id);
    _rotationManager.RecordPopupShown(popup.triggerId, popup.popup_id);
    _triggerCooldownManager.RecordPopupShown(popup.triggerId, popup.popup_id);
}

const OfferPopup* OfferManager::FindPopup(std::string_view step, const std::string& popupId) const {
    const OfferPopup* popup = _configuration.GetPopup(popupId);
    if (!popup)
        Log::Warning(
            Format(popupId.empty() ? "OfferManager.{0}: popupId is null or empty." : "OfferManager.{0}: no popup found for popup_id={1}",
                   step, popupId));
    return popup;
}

// An offer is owned only if it was purchased and a bundle in the same pop-up contains it. If the
// pop-up lists a bundle with A and B, a bought A is owned; if it lists just A and B, a bought A
// has to be eligible like any other.
bool OfferManager::IsOwnedIn(const OfferPopup& popup, const Offer& offer) {
    const auto bundlesIt = [&](const std::string& offerId) {
        const Offer* bundle = _configuration.GetOffer(offerId);
        // Compares addresses, so the offer passed in must be the configuration's own object; a
        // copy would never match.
        return bundle && std::ranges::count(_configuration.GetSubOffers(*bundle), &offer) > 0;
    };
    // The bundle test goes first, since IsPurchased can change saved purchases and is needed only
    // for bundled offers.
    return std::ranges::any_of(popup.offer_id, bundlesIt) && IsPurchased(offer);
}

}  // namespace Kestrane
