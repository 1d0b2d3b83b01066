/*
 * Loads the offer configuration in two stages, shipped files and then a downloaded payload, and
 * keeps each offer's saved state in step with it. EvaluateOffer is the core: it checks one offer
 * against rules, bundled purchases, limits and duration, and on the way records activation or its
 * end and starts the matching cooldowns. Transitions, events and purchases are stored first and
 * then followed by RecalculateOfferStatus, so the evaluation sees the new state. The listing and
 * pop-up queries use the same evaluation and hand out offers through CopyForCaller.
 */
#include "Scripts/shop/offers/OfferManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/shop/offers/config/OfferFiles.h"

namespace Kestrane {

void OfferManager::Initialize(std::function<void(Routine)> runRoutine) {
    Log::Info("OfferManager.Initialize called.");
    // A second call doesn't subscribe again. Subscribing comes before the read, so a payload that
    // arrives during an asynchronous read is kept for later.
    if (!std::exchange(_isSubscribedToRemoteConfigUpdates, true)) {
        QVKAnalytics::OnRemoteConfigReadyEvent().Subscribe(&_lifetime,
                                                           [this](const std::string& payload) { OnRemoteConfigReadyEvent(payload); });
        Log::Info("OfferManager.SubscribeToRemoteConfigUpdates: subscribed to remote config update callbacks.");
    }
    if (!OfferFiles::RequiresAsyncStreamingAssetsRead()) {
        IOfferEngine::SectionTexts texts = OfferFiles::ReadShipped();
        OnLocalFilesRead(texts);
        return;
    }
    Log::Info("OfferManager.Initialize: local configuration requires asynchronous StreamingAssets loading.");
    runRoutine(OfferFiles::ReadShippedAsync([this](const IOfferEngine::SectionTexts& texts) { OnLocalFilesRead(texts); }));
}

void OfferManager::OnLocalFilesRead(const IOfferEngine::SectionTexts& texts) {
    // The readiness step stands outside the guarded call, because the engine has to become ready
    // whatever the files hold.
    Guarded([&] { _configuration.UpdateConfiguration(texts); });
    OnLocalConfigurationLoaded();
}

void OfferManager::OnLocalConfigurationLoaded() {
    _isLocalConfigLoaded = true;
    // A payload that came too early is applied here, on top of the shipped files and before
    // OnReady, so the handlers of that event already see both.
    if (!IsBlank(_pendingRemoteConfigPayload)) {
        Log::Info("OfferManager.OnLocalConfigurationLoaded: applying deferred remote config.");
        ApplyRemoteConfiguration(_pendingRemoteConfigPayload);
    }
    RaiseOnReady();
}

void OfferManager::RaiseOnReady() {
    if (std::exchange(_hasRaisedOnReady, true)) return;
    Log::Info("OfferManager.RaiseOnReady: configuration loaded, the offer system is ready to serve offers.");
    OnReady();
}

void OfferManager::OnRemoteConfigReadyEvent(const std::string& payload) {
    Log::Info(
        "OfferManager.OnRemoteConfigReadyEvent: remote config is ready. Updating offer sections from files feature fileConfig_offers.");
    // Stored in both cases; OnLocalConfigurationLoaded picks it up if the shipped files are still
    // being read. A later payload replaces an earlier one that is waiting.
    _pendingRemoteConfigPayload = payload;
    if (_isLocalConfigLoaded) {
        ApplyRemoteConfiguration(payload);
    } else {
        Log::Info("OfferManager.OnRemoteConfigReadyEvent: local config not yet loaded, deferring remote config application.");
    }
}

void OfferManager::ApplyRemoteConfiguration(const std::string& payload) {
    IOfferEngine::SectionTexts texts;
    try {
        texts = OfferFiles::ReadDownloaded(payload);
    } catch (const std::exception& error) {
        Log::Error(std::string("OfferManager.ApplyRemoteConfiguration: failed to read remote files configuration. ") + error.what());
        // Texts that can't be read count as an empty set, which still goes to UpdateConfiguration;
        // the exception doesn't reach the event that delivered the payload.
        texts = {};
    }
    _configuration.UpdateConfiguration(texts);
}

void OfferManager::RecalculateOfferStatus() {
    if (_isRecalculatingOfferStatus) return;
    _isRecalculatingOfferStatus = true;
    // Resets the flag on scope exit, even when an evaluation throws; otherwise each later
    // recalculation would return at once.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{_isRecalculatingOfferStatus};
    Log::Info(Format("OfferManager.RecalculateOfferStatus: evaluating {0} offers.", _configuration.GetAllOffers().size()));
    // The verdicts are dropped. The loop runs for what EvaluateOffer records: activations, endings
    // and cooldowns.
    for (const auto& [id, offer] : _configuration.GetAllOffers()) EvaluateOffer(&offer);
}

void OfferManager::ReportTransition(const std::string& location) {
    Log::Info(Format("OfferManager.ReportTransition called for location: {0}.", location));
    _transitionManager.OnLocationTransition(location);
    RecalculateOfferStatus();
}

void OfferManager::TrackEvent(std::string_view eventName) {
    Log::Info(Format("OfferManager.TrackEvent called for eventName: {0}.", eventName));
    // Counted before the recalculation, because the rule manager reads this event manager.
    _eventManager.TrackEvent(eventName);
    RecalculateOfferStatus();
}

void OfferManager::RecordTransaction(const std::string& offerId) {
    const Offer* offer = _configuration.GetOffer(offerId);
    // Closes a period that ended while the offer was on screen; counted into that one, the purchase would be wiped with it.
    if (offer) _limitManager.IsLimitReached(*offer);
    // Taken before anything is recorded, so it holds just the parts the player lacked. For a
    // bundle of A, B and C with B already bought, the purchase counts for the bundle, A and C, and
    // B's count stays as it was.
    const auto granted = offer ? UnpurchasedSubOffers(*offer) : std::vector<const Offer*>{};
    _transactionManager.RecordPurchase(offerId);
    for (const Offer* part : granted) {
        Log::Info(Format("OfferManager.RecordTransaction: recording a sub-offer granted by the bundle. offer_id={0} sub_offer_id={1}.",
                         offerId, part->offerID));
        _transactionManager.RecordPurchase(part->offerID);
    }
    // Uses the count that includes this purchase. Only the offer that was sold gets purchase
    // cooldowns here, not the parts. An unknown id has its purchase recorded but starts none.
    if (offer) _cooldownManager.TriggerPurchaseCooldowns(*offer, _transactionManager.GetPurchaseCount(offerId));
    RecalculateOfferStatus();
}

// The first failing check decides the result, and only a reached limit gives LimitReached, which
// GetShopOffers relies on. Cooldowns aren't consulted: an offer on cooldown can be Eligible, and
// callers learn of it from OnCooldownUntil in their copy.
OfferManager::OfferEligibility OfferManager::EvaluateOffer(const Offer* offer) {
    if (!offer) {
        Log::Warning("OfferManager.EvaluateOffer: offer is null.");
        return OfferEligibility::Excluded;
    }
    const auto filterOut = [&](std::string_view why, OfferEligibility result = OfferEligibility::Excluded) {
        Log::Info(Format("OfferManager.EvaluateOffer: offer {0}. offer_id={1}", why, offer->offerID));
        return result;
    };
    if (!_ruleManager.AreRulesValid(*offer)) {
        // The cooldown counts from the moment the rules changed, which may be well before this
        // evaluation noticed.
        Deactivate(*offer, _ruleManager.GetRulesStateChangedAtUtc(*offer));
        return filterOut("filtered out by rules");
    }
    if (IsSoldOut(*offer)) {
        Deactivate(*offer);
        return filterOut("filtered out, every sub-offer it bundles has been purchased");
    }
    if (_limitManager.IsLimitReached(*offer)) {
        Deactivate(*offer);
        return filterOut("filtered out by limit", OfferEligibility::LimitReached);
    }
    if (_activationManager.RecordActive(*offer)) _cooldownManager.TriggerActiveDelays(*offer, ResolveActivationAnchor(*offer));
    if (!_activationManager.IsDurationLimitReached(*offer)) return OfferEligibility::Eligible;
    // The cooldown starts from the end of the window, not from now: a window that closed at 10:00
    // and is noticed at 12:00 gives 10:00.
    if (_activationManager.RecordDurationExpired(offer->offerID)) {
        _cooldownManager.TriggerActiveCooldowns(*offer, _activationManager.GetDurationWindowEnd(*offer).value_or(WallClock::UtcNow()));
    }
    return filterOut("filtered out by duration limit");
}

// Does nothing unless RecordInactive reports a change, so repeated evaluations of a blocked offer
// don't restart its cooldowns.
void OfferManager::Deactivate(const Offer& offer, std::optional<DateTime> anchor) {
    if (!_activationManager.RecordInactive(offer.offerID)) return;
    const DateTime now = WallClock::UtcNow();
    // An empty anchor compares as less than any time, so it gives no warning.
    if (anchor > now)
        Log::Warning(Format("OfferManager.Deactivate: computed anchor is in the future, using now instead. offer_id={0}.", offer.offerID));
    // At 12:00, an anchor of 11:00 stays 11:00, while one of 14:00 or none at all becomes 12:00.
    _cooldownManager.TriggerActiveCooldowns(offer, std::min(anchor.value_or(now), now));
}

// With limits, an offer can turn active long after its rules began to hold, so only the activation
// time counts. Without them the earlier time wins: activated at 12:00 with rules changed at 09:00
// gives 09:00.
DateTime OfferManager::ResolveActivationAnchor(const Offer& offer) const {
    const DateTime activated = _activationManager.GetActivatedAt(offer.offerID).value_or(WallClock::UtcNow());
    return offer.limits.empty() ? std::min(activated, _ruleManager.GetRulesStateChangedAtUtc(offer).value_or(activated)) : activated;
}

bool OfferManager::IsPurchased(const Offer& offer) {
    _limitManager.IsLimitReached(offer);  // Forgets the purchases of a period that has ended.
    return _transactionManager.GetPurchaseCount(offer.offerID) > 0;
}

// An empty result alone doesn't mean sold out, which is why IsSoldOut also asks whether the offer
// is a bundle.
std::vector<const Offer*> OfferManager::UnpurchasedSubOffers(const Offer& offer) {
    auto parts = _configuration.GetSubOffers(offer);
    std::erase_if(parts, [&](const Offer* part) { return IsPurchased(*part); });
    return parts;
}

Offer OfferManager::CopyForCaller(const Offer& offer) {
    Offer copy = offer;
    copy.OnCooldownUntil = _cooldownManager.GetCooldownEnd(offer);
    auto unlisted = UnpurchasedSubOffers(offer);
    for (OfferItemContent& item : copy.itemsList) {
        // Erasing the part from the list lets just the first item that refers to it receive the
        // offer. With items A, A and B, and B bought, the first A is filled and the other two are
        // removed below. The part is copied as configured, without its own cooldown end.
        const Offer* part = _configuration.GetSubOffer(item);
        if (part && std::erase(unlisted, part) > 0) item.offer = std::make_shared<Offer>(*part);
    }
    std::erase_if(copy.itemsList, [](const OfferItemContent& item) { return item.IsOfferReference() && !item.offer; });
    return copy;
}

}  // namespace Kestrane
