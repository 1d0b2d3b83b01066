/*
 * Finds the view for an asset id by walking one list from the top, so among duplicate ids the
 * first entry wins.
 */
#include "Scripts/shop/views/OfferTemplateVisualLookup.h"

#include "Engine/core/Strings.h"
#include "Scripts/shop/views/StoreOfferItem.h"

namespace Kestrane {

void OfferTemplateVisualLookup::Describe(Fields& fields) {
    fields("popupEntries", popupEntries)("buttonEntries", buttonEntries)("shopEntries", shopEntries);
}

template <class View>
Prefab<View> OfferTemplateVisualLookup::Find(const std::vector<Entry<View>>& entries, std::string_view assetId) {
    for (const Entry<View>& entry : entries) {
        if (EqualsIgnoreCase(entry.assetId, assetId)) return entry.view;
    }
    return {};
}

// The template's body is visible only in this source file, so each view type the header's getters
// use needs an instantiation here, or the program won't link.
template Prefab<StoreOfferItem> OfferTemplateVisualLookup::Find(const std::vector<Entry<StoreOfferItem>>&, std::string_view);
template Prefab<SceneObject> OfferTemplateVisualLookup::Find(const std::vector<Entry<SceneObject>>&, std::string_view);

}  // namespace Kestrane
