#pragma once

#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/shop/offers/config/OfferRecords.h"

namespace Kestrane {

/// The five sections of the offer files, parsed, in the files' order. Pointers into it last until the next update.
class OfferConfiguration {
public:
    /// In the order of `IOfferEngine::SectionTexts`. The shop's lower-case s is part of its name.
    static constexpr std::array<std::string_view, IOfferEngine::SectionCount> FileNames = {
        "offerSystem_offers", "offerSystem_popupsAndTriggers", "offersystem_shop", "offerSystem_homeButton", "offerSystem_uiExtension"};

    /// Replaces each section whose text parses, and logs why it keeps any other.
    void UpdateConfiguration(const IOfferEngine::SectionTexts& texts);

    const Offer* GetOffer(std::string_view offerId) const { return _offersById.Find(offerId); }
    /// Null unless the item refers to an offer that is not a bundle itself.
    const Offer* GetSubOffer(const OfferItemContent& item) const;
    /// Each once.
    std::vector<const Offer*> GetSubOffers(const Offer& bundle) const;
    static bool IsBundle(const Offer& offer);
    const OfferPopup* GetPopup(std::string_view popupId) const { return _popupsById.Find(popupId); }

    const OrderedMap<std::string, Offer>& GetAllOffers() const { return _offersById; }
    const OrderedMap<std::string, OfferTrigger>& GetTriggers() const { return _triggersById; }
    const std::vector<OfferShopItem>& GetShopItems() const { return _shopItems; }
    const std::vector<OfferHomeButton>& GetHomeButtons() const { return _homeButtons; }
    const std::vector<OfferUiExtension>& GetUiExtensions() const { return _uiExtensions; }

private:
    void SetOffers(std::vector<Offer> offers);
    void WarnOnInvalidSubOffers(const Offer& offer) const;
    void UpdatePopupsAndTriggers(const std::optional<std::string>& text);
    void SetUiExtensions(std::vector<OfferUiExtension> extensions);

    OrderedMap<std::string, Offer> _offersById;
    OrderedMap<std::string, OfferPopup> _popupsById;
    OrderedMap<std::string, OfferTrigger> _triggersById;
    std::vector<OfferShopItem> _shopItems;
    std::vector<OfferHomeButton> _homeButtons;
    std::vector<OfferUiExtension> _uiExtensions;
};

}  // namespace Kestrane
