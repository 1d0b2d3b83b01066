/*
 * Looks up pictures and backgrounds for money and gems, and gives empty results for other
 * currencies.
 */
#include "Scripts/shop/store/ShopIconData.h"

namespace Kestrane {

void ShopIconData::Describe(Fields& fields) {
    fields("moneyIcons", moneyIcons)("gemIcons", gemIcons)("currencyBackgrounds", currencyBackgrounds);
}

IconConfig ShopIconData::GetIconConfigForCurrency(CurrencyType currency, int index) const {
    if (currency == CurrencyType::Money) return GetMoneyIconConfig(index);
    if (currency == CurrencyType::Gem) return GetGemIconConfig(index);
    return {};
}

Asset<Sprite> ShopIconData::GetBackgroundForCurrency(CurrencyType currency) const {
    // Other currencies get the list's size as their index, which the range check below rejects
    // along with a list that is too short.
    const size_t index = currency == CurrencyType::Money ? 0 : currency == CurrencyType::Gem ? 1 : currencyBackgrounds.size();
    return index < currencyBackgrounds.size() ? currencyBackgrounds[index] : Asset<Sprite>();
}

// Clamps the index into the list: with three icons, -1 gives the first and 5 gives the third. An
// empty list has nothing to clamp to and yields a default configuration.
IconConfig ShopIconData::Pick(const std::vector<IconConfig>& icons, int index) {
    if (icons.empty()) return {};
    return icons[size_t(Clamp(index, 0, int(icons.size()) - 1))];
}

}  // namespace Kestrane
