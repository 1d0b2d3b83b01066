/*
 * Sells an item against a wallet and loads its template on demand, leaving the record of ownership
 * to the derived class through OnPurchase.
 */
#include "Scripts/progression/skins/ItemData.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

namespace Kestrane {

void ItemData::Describe(Fields& fields) {
    fields("Name", name)("ID", id)("Price", price)("Trophies", trophies)("Icon", icon)("Template", _templatePath);
}

bool ItemData::Purchase(IWallet& wallet) {
    // Ownership is tested first, so an owned item is not charged again.
    if (IsPurchased() || !HaveEnoughCurrency(wallet)) return false;
    wallet.Spend(price, "skin_purchase");
    QVKAnalyticsHelper& analytics = *QVKAnalyticsHelper::Instance();
    // Spending is reported as a negative amount: a price of 500 is sent as -500.
    analytics.SendCurrencyTransactionDetails(-price, "spend", "skin_shop", "Money", "skin_shop", "skin", 0, name);
    analytics.SkinPurchase(id, name);
    OnPurchase();
    return true;
}

Asset<DataAsset> ItemData::GetTemplate() {
    if (!_template) _template = Asset<DataAsset>::Load(_templatePath);
    return _template;
}

}  // namespace Kestrane
