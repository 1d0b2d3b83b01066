#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

class Image;
class Text;
struct Offer;

/// The face of a buy button: a price, "FREE" for a video, or the time until the next free one.
class PriceButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPrice(const std::string& price);
    /// What the offer costs, by its price type: dollars with cents, gems, or free for a video.
    void SetPrice(const Offer& item);
    void SetCashPrice(int cashPrice);
    void SetGemPrice(int gemPrice);
    void SetFree(bool iconOnly);
    void SetFreeIn(const std::string& time);

    /// "$4.99".
    static std::string FormatMoneyPrice(float price);

private:
    void Show(const Asset<Sprite>& background, Color backgroundColor, std::string text, Color textColor, float size);

    Ref<Image> _background;
    Ref<Text> _priceText;
    Asset<Sprite> _paySprite, _freeSprite, _freeInSprite;
};

}  // namespace Kestrane
