#pragma once

#include "Engine/core/Ref.h"
#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/offers/rules/GameInfo.h"

namespace Kestrane {

class Container;

/// Decides which offers the game may show, and where. It draws and grants nothing: callers report what they showed and sold. Answers
/// are copies, and are empty before `Initialize`. Docs/Offers.md describes the files.
class OfferAPI {
public:
    /// Reads the shipped files and becomes ready, whatever they hold. Without a provider, the publisher's SDK describes the player.
    static void Initialize(std::shared_ptr<IGameInfoProvider> gameInfoProvider = nullptr);
    static bool IsReady();
    /// Calls the handler once: when the engine becomes ready, or now when it is.
    static void OnReady(Owner owner, std::function<void()> handler);

    /// Eligible or not.
    static std::vector<Offer> GetAllOffers();
    /// What the triggers of the location reported last want shown, trigger after trigger.
    static std::vector<OfferPopup> GetPopupOffersForCurrentLocation();
    /// With all of its offers, eligible or not.
    static std::optional<OfferPopup> GetPopupById(const std::string& popupId);
    /// Unlike the other queries, this one refuses an offer that is on cooldown.
    static bool IsPopupAvailable(const std::string& popupId);
    /// The buttons that have an eligible offer, each with only those.
    static std::vector<OfferHomeButton> GetHomeScreenOffers();
    /// At most one entry for each offer; some may be inactive for a while.
    static std::vector<OfferShopItem> GetShopOffers();
    /// By priority.
    static std::vector<OfferUiExtension> GetUiExtensionsForScreen(const std::string& screenId,
                                                                  const std::vector<std::string>& screenParams);

    static void ReportTransition(const std::string& location);
    static void TrackGameRound();
    /// For a bundle, also counts each part that had not been bought.
    static void RecordTransaction(const std::string& offerId);
    static void RecordPopupShown(const OfferPopup& popup);
    static void RecordUiExtensionShown(const OfferUiExtension& extension);
};

/// Lets start-up and the match reach the engine, as `IOfferEngine`. It goes in the application's own container, which start-up can
/// reach before any scene has services.
void BindOfferEngine(Container& container);

}  // namespace Kestrane
