#pragma once

#include "Engine/scene/Template.h"

namespace Kestrane {

class StoreOfferItem;

/// Which view shows an offer, by the `assetId` that the offer files give its pop-up, home button or shop entry.
class OfferTemplateVisualLookup : public DataAsset {
public:
    template <class View>
    struct Entry {
        std::string assetId;
        Prefab<View> view;

        void Describe(Fields& fields) { fields("assetId", assetId)("view", view); }
    };

    void Describe(Fields& fields) override;

    /// Ids are compared ignoring case; none when no entry has it.
    Prefab<StoreOfferItem> GetPopupTemplate(std::string_view assetId) const { return Find(popupEntries, assetId); }
    Prefab<> GetButtonTemplate(std::string_view assetId) const { return Find(buttonEntries, assetId); }
    Prefab<StoreOfferItem> GetShopTemplate(std::string_view assetId) const { return Find(shopEntries, assetId); }

    std::vector<Entry<StoreOfferItem>> popupEntries;
    std::vector<Entry<SceneObject>> buttonEntries;  ///< Home-screen buttons.
    std::vector<Entry<StoreOfferItem>> shopEntries;

private:
    template <class View>
    static Prefab<View> Find(const std::vector<Entry<View>>& entries, std::string_view assetId);
};

}  // namespace Kestrane
