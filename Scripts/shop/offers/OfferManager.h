#pragma once

#include "Engine/core/Event.h"
#include "Engine/scene/Routine.h"
#include "Scripts/shop/offers/config/OfferConfiguration.h"
#include "Scripts/shop/offers/rules/OfferLimitManager.h"
#include "Scripts/shop/offers/rules/OfferRuleManager.h"
#include "Scripts/shop/offers/state/OfferCooldownManager.h"
#include "Scripts/shop/offers/state/OfferDisplays.h"

namespace Kestrane {

/// Evaluates the configured offers against the saved state, which it reads once, when it is made. Evaluating an offer records its
/// activation or end and starts the cooldowns tied to those, so queries change that state too. `OfferAPI` describes each operation.
class OfferManager {
public:
    enum class OfferEligibility { Eligible, LimitReached, Excluded };

    explicit OfferManager(std::shared_ptr<IGameInfoProvider> gameInfoProvider) : _gameInfoProvider(std::move(gameInfoProvider)) {}
    OfferManager(const OfferManager&) = delete;

    /// Raised once, when the shipped files have been read.
    Event<> OnReady;

    OfferConfiguration& Configuration() { return _configuration; }

    /// Listens for downloaded files and reads the shipped ones: at once from a plain folder, otherwise over the web client in a routine
    /// that `runRoutine` runs. Becomes ready when they are in, whatever they hold.
    void Initialize(std::function<void(Routine)> runRoutine);
    /// Applies the downloaded files now, or after the shipped ones when those are still being read.
    void OnRemoteConfigReadyEvent(const std::string& payload);
    /// Not re-entrant: a call from inside an evaluation does nothing.
    void RecalculateOfferStatus();
    void ReportTransition(const std::string& location);
    void TrackEvent(std::string_view eventName);
    void RecordTransaction(const std::string& offerId);
    void RecordPopupShown(const OfferPopup& popup);
    void RecordUiExtensionShown(const OfferUiExtension& extension) {
        _uiExtensionDisplayManager.RecordExtensionShown(extension.extension_id);
    }

    std::vector<Offer> GetAllOffers();
    std::vector<OfferHomeButton> GetHomeScreenOffers();
    std::vector<OfferShopItem> GetShopOffers();
    std::vector<OfferUiExtension> GetUiExtensionsForScreen(const std::string& screenId, const std::vector<std::string>& screenParams);
    std::vector<OfferPopup> GetPopupOffersForCurrentLocation();
    std::optional<OfferPopup> GetPopupById(const std::string& popupId);
    bool IsPopupAvailable(const std::string& popupId);

private:
    void OnLocalFilesRead(const IOfferEngine::SectionTexts& texts);
    void OnLocalConfigurationLoaded();
    void ApplyRemoteConfiguration(const std::string& payload);
    void RaiseOnReady();

    // One offer: OfferManager.cpp
    OfferEligibility EvaluateOffer(const Offer* offer);
    bool IsOfferEligible(const Offer* offer) { return EvaluateOffer(offer) == OfferEligibility::Eligible; }
    void Deactivate(const Offer& offer, std::optional<DateTime> anchor = {});
    DateTime ResolveActivationAnchor(const Offer& offer) const;
    bool IsPurchased(const Offer& offer);
    std::vector<const Offer*> UnpurchasedSubOffers(const Offer& offer);
    bool IsSoldOut(const Offer& offer) { return OfferConfiguration::IsBundle(offer) && UnpurchasedSubOffers(offer).empty(); }
    Offer CopyForCaller(const Offer& offer);

    // Buttons, shop and extensions: OfferManagerListings.cpp
    std::optional<DateTime> ReturnsAt(const Offer& offer) const;
    std::string_view FindExtensionObstacle(const OfferUiExtension& extension, const std::vector<std::string>& screenParams);

    // Pop-ups: OfferManagerPopups.cpp
    void AddTriggeredPopups(const OfferTrigger& trigger, std::vector<OfferPopup>& popups);
    std::optional<OfferPopup> TryBuildValidPopup(const OfferTrigger& trigger, const std::string& popupId);
    std::string_view FindPopupObstacle(const OfferTrigger& trigger, const OfferPopup& popup);
    const OfferPopup* FindPopup(std::string_view step, const std::string& popupId) const;
    bool IsOwnedIn(const OfferPopup& popup, const Offer& offer);
    bool IsLinkedOfferAvailable(const OfferPopup& popup, const std::string& offerId);

    OfferConfiguration _configuration;
    std::shared_ptr<IGameInfoProvider> _gameInfoProvider;
    OfferTransitionManager _transitionManager;
    OfferEventManager _eventManager;
    OfferTriggerRotationManager _rotationManager;
    OfferTriggerCooldownManager _triggerCooldownManager;
    OfferRuleManager _ruleManager{_eventManager, dynamic_cast<IGameRuleDataProvider*>(_gameInfoProvider.get())};
    OfferTransactionManager _transactionManager;
    OfferCooldownManager _cooldownManager;
    OfferUiExtensionDisplayManager _uiExtensionDisplayManager{*_gameInfoProvider};
    OfferActivationManager _activationManager;
    OfferPopupDisplayManager _popupDisplayManager{*_gameInfoProvider, _eventManager, _activationManager};
    OfferLimitManager _limitManager{_transactionManager};

    Tracked _lifetime;  ///< Of its subscriptions.
    bool _isSubscribedToRemoteConfigUpdates = false, _isLocalConfigLoaded = false, _hasRaisedOnReady = false;
    bool _isRecalculatingOfferStatus = false;
    std::string _pendingRemoteConfigPayload;
};

}  // namespace Kestrane
