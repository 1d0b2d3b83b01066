/*
 * Builds the lists for the home screen, the shop and screen extensions from the configuration,
 * plus the full list of offers. Each query works on copies of the configured entries, evaluates
 * the linked offers through EvaluateOffer and attaches them with CopyForCaller. Except in the full
 * list, entries whose offer doesn't pass are left out; the shop alone can keep one that is blocked
 * by a limit, with the time it returns.
 */
#include "Scripts/shop/offers/OfferManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

std::vector<Offer> OfferManager::GetAllOffers() {
    Log::Info("OfferManager.GetAllOffers called.");
    // Runs before the copies are made, so cooldowns started by the evaluation already show in
    // them.
    RecalculateOfferStatus();
    std::vector<Offer> offers;
    for (const auto& [id, offer] : _configuration.GetAllOffers()) offers.push_back(CopyForCaller(offer));
    return offers;
}

std::vector<OfferHomeButton> OfferManager::GetHomeScreenOffers() {
    Log::Info("OfferManager.GetHomeScreenOffers called.");
    std::vector<OfferHomeButton> buttons;
    for (OfferHomeButton button : _configuration.GetHomeButtons()) {
        // Empties the id list of the copy and refills it with the eligible ids, so offer_id and
        // offers grow in step. An unknown id gives a null offer, which counts as not eligible.
        for (const std::string& offerId : std::exchange(button.offer_id, {})) {
            const Offer* offer = _configuration.GetOffer(offerId);
            if (!IsOfferEligible(offer)) continue;
            button.offer_id.push_back(offerId);
            button.offers.push_back(CopyForCaller(*offer));
        }
        if (!button.offers.empty()) buttons.push_back(std::move(button));
    }
    return buttons;
}

std::vector<OfferShopItem> OfferManager::GetShopOffers() {
    Log::Info("OfferManager.GetShopOffers called.");
    std::vector<OfferShopItem> items;
    for (OfferShopItem item : _configuration.GetShopItems()) {
        const Offer* offer = _configuration.GetOffer(item.offer_id);
        const OfferEligibility eligibility = EvaluateOffer(offer);
        // Dereferencing is possible here because a null offer is Excluded and never LimitReached.
        const auto returnsAt = eligibility == OfferEligibility::LimitReached && item.show_when_inactive ? ReturnsAt(*offer) : std::nullopt;
        if (eligibility != OfferEligibility::Eligible && !returnsAt) continue;
        // Compares only with entries already accepted. If the first entry for a blocked offer
        // lacks show_when_inactive, a later one that has it can still be listed.
        if (std::ranges::count(items, item.offer_id, &OfferShopItem::offer_id) > 0) continue;
        item.offer = CopyForCaller(*offer);
        // The later time wins, and an empty one loses to any time: a cooldown until 15:00 and a
        // limit until 18:00 give 18:00. An eligible offer on cooldown is inactive until that
        // cooldown ends.
        item.InactiveUntil = std::max(item.offer.OnCooldownUntil, returnsAt);
        if (returnsAt)
            Log::Info(Format("OfferManager.GetShopOffers: returning inactive item. shopItemId={0} inactiveUntil={1:o}.", item.shopItemId,
                             *item.InactiveUntil));
        items.push_back(std::move(item));
    }
    return items;
}

/// Nothing when the limit that blocks the offer never ends, or the offer will be over by then.
std::optional<DateTime> OfferManager::ReturnsAt(const Offer& offer) const {
    // No known end is treated like one that never comes, so both return nothing.
    const DateTime until = _limitManager.GetBlockedUntilUtc(offer).value_or(DateTime::MaxValue());
    if (until == DateTime::MaxValue() || _activationManager.IsFinishedByDuration(offer, until)) return {};
    return until;
}

std::vector<OfferUiExtension> OfferManager::GetUiExtensionsForScreen(const std::string& screenId,
                                                                     const std::vector<std::string>& screenParams) {
    const std::string step = "OfferManager.GetUiExtensionsForScreen: ";
    Log::Info(Format("OfferManager.GetUiExtensionsForScreen called for screenId: {0}.", screenId));
    if (screenId.empty()) {
        Log::Warning(step + "screenId is null or empty.");
        return {};
    }
    std::vector<OfferUiExtension> found;
    for (const OfferUiExtension& extension : _configuration.GetUiExtensions()) {
        if (extension.base_screen_id != screenId) continue;
        if (const auto obstacle = FindExtensionObstacle(extension, screenParams); !obstacle.empty()) {
            Log::Info(step + Format("extension filtered out by {0}. extension_id={1}", obstacle, extension.extension_id));
        } else {
            found.push_back(extension);
            // The offer exists, since FindExtensionObstacle has already refused an unknown one.
            found.back().offer = CopyForCaller(*_configuration.GetOffer(extension.offer_id));
        }
    }
    // Extensions for which `!priority` holds go last; the others ascend, so 5 and 2 come out as 2,
    // 5. Ties keep their configured order.
    std::ranges::stable_sort(found, {},
                             [](const OfferUiExtension& extension) { return std::pair(!extension.priority, extension.priority); });
    Log::Info(step + Format("returning {0} extensions for screenId: {1}.", found.size(), screenId));
    return found;
}

std::string_view OfferManager::FindExtensionObstacle(const OfferUiExtension& extension, const std::vector<std::string>& screenParams) {
    const auto& wanted = extension.base_screen_params;
    // One shared parameter is enough: wanted a and b match a screen with b and c. An extension
    // that wants none fits any parameters.
    if (!wanted.empty() && std::ranges::find_first_of(wanted, screenParams) == wanted.end()) return "screen params";
    if (!IsOfferEligible(_configuration.GetOffer(extension.offer_id))) return "offer eligibility";
    // Recorded once parameters and eligibility pass, and before the display conditions are asked,
    // so it also happens for an extension that they then hold back.
    _uiExtensionDisplayManager.RecordOfferActivation(extension.extension_id);
    return _uiExtensionDisplayManager.CanShowExtension(extension) ? "" : "display conditions";
}

}  // namespace Kestrane
