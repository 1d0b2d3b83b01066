#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Sprite.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

class ChestConfigProvider;
class Image;
class RatingHelper;
class ShopIconData;
class Text;

/// The frame behind a reward tile: a podium's for the first three places of a ranking.
KESTRANE_ENUM(RewardViewTheme, Default, Gold, Silver, Bronze);

/// A reward as a small tile: its picture and how many. Money is given as a factor of the current arena's reward, as offers give it.
class RewardView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_rating)(_chestConfigs); }

    /// `offsetIcons` moves a chest's picture to where its configuration places it on a tile.
    void Setup(CurrencyType currencyType, int amount, RewardViewTheme theme, bool offsetIcons);

private:
    Ref<Image> _icon;
    Ref<Text> _countText;
    Ref<SceneObject> _defaultBackground;
    Asset<Sprite> _goldBackground, _silverBackground, _bronzeBackground;
    Asset<ShopIconData> _shopIconData;
    Ref<RatingHelper> _rating;
    Ref<ChestConfigProvider> _chestConfigs;
};

}  // namespace Kestrane
