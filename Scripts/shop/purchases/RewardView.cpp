/*
 * Fills a reward tile with the picture and amount for its currency, then swaps the plain frame for
 * a podium one when a theme asks for it.
 */
#include "Scripts/shop/purchases/RewardView.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/shop/store/ShopIconData.h"

namespace Kestrane {

void RewardView::Describe(Fields& fields) {
    fields("icon", _icon)("countText", _countText)("defaultBackground", _defaultBackground);
    fields("goldBackground", _goldBackground)("silverBackground", _silverBackground)("bronzeBackground", _bronzeBackground);
    fields("shopIconData", _shopIconData);
}

void RewardView::Setup(CurrencyType currencyType, int amount, RewardViewTheme theme, bool offsetIcons) {
    if (currencyType == CurrencyType::Gem) {
        _icon->SetSprite(_shopIconData->GetGemIcon(0));
        _countText->SetText(std::to_string(amount));
    } else if (currencyType == CurrencyType::Money) {
        _icon->SetSprite(_shopIconData->GetMoneyIcon(0));
        // The amount is a factor here, not a sum: the rating helper turns it into money before it
        // is shortened for display. Gems and chests show the amount as given.
        _countText->SetText(FormatHelper::FormatNumber(_rating->GetMoneyReward(amount, 500), 2));
    } else {
        const Asset<ChestConfig>& chest = _chestConfigs->GetChestConfig(currencyType);
        _icon->SetSprite(chest->chestIcon);
        if (offsetIcons) _icon->Object().SetLocalPosition(Vec3(chest->iconPosition, 0));
        _countText->SetText("x" + std::to_string(amount));
    }
    if (theme == RewardViewTheme::Default) return;

    // The new frame takes the sibling index of the one it hides, or 0 when there is none. A frame
    // at index 2 is replaced at 2, so the order among the other children stays as it was.
    const int index = _defaultBackground ? _defaultBackground->SiblingIndex() : 0;
    if (_defaultBackground) _defaultBackground->SetActive(false);
    SceneObject& background = SceneObject::Create("ThemeBackground", &Object());
    background.SetSiblingIndex(index);
    // Anchors from 0 to 1 on both axes tie the frame to the tile's corners, whatever its size.
    background.AddComponent<RectTransform>([](RectTransform& rect) { rect.SetAnchors(Vec2(0), Vec2(1)); });
    background.AddComponent<Image>([&](Image& image) {
        image.SetType(ImageType::Sliced);
        image.SetSprite(theme == RewardViewTheme::Gold     ? _goldBackground
                        : theme == RewardViewTheme::Silver ? _silverBackground
                                                           : _bronzeBackground);
    });
}

}  // namespace Kestrane
