#pragma once

#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

/// A picture and where it sits on its tile.
struct IconConfig {
    Asset<Sprite> icon;
    Vec2 iconSize{100, 100};
    Vec2 iconPosition;

    void Describe(Fields& fields) { fields("icon", icon)("iconSize", iconSize)("iconPosition", iconPosition); }
};

/// The pictures of money and gem amounts, growing with the amount: a tile's index picks one, and indexes past the list take the last.
class ShopIconData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    Asset<Sprite> GetMoneyIcon(int index) const { return GetMoneyIconConfig(index).icon; }
    Asset<Sprite> GetGemIcon(int index) const { return GetGemIconConfig(index).icon; }
    Asset<Sprite> GetIconForCurrency(CurrencyType currency, int index) const { return GetIconConfigForCurrency(currency, index).icon; }
    IconConfig GetMoneyIconConfig(int index) const { return Pick(moneyIcons, index); }
    IconConfig GetGemIconConfig(int index) const { return Pick(gemIcons, index); }
    /// None for anything but money and gems.
    IconConfig GetIconConfigForCurrency(CurrencyType currency, int index) const;
    Asset<Sprite> GetBackgroundForCurrency(CurrencyType currency) const;

    std::vector<IconConfig> moneyIcons, gemIcons;
    std::vector<Asset<Sprite>> currencyBackgrounds;  ///< Money, then gems.

private:
    static IconConfig Pick(const std::vector<IconConfig>& icons, int index);
};

}  // namespace Kestrane
