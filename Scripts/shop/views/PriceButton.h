#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

class Image;
class Text;
struct Offer;

/// The face of a buy button: a price, "FREE" for a video, or the time until the next free one. Each of the three has its own
/// background picture and look.
class PriceButton : public Component {
public:
    /// How the button looks in one of its states. In a template: `"freeInLook": {"textSize": 44}`.
    struct Look {
        Color backgroundColor;  ///< Tints the background picture.
        Color textColor;
        float textSize = 40;  ///< Canvas units.

        void Describe(Fields& fields) { fields("backgroundColor", backgroundColor)("textColor", textColor)("textSize", textSize); }
    };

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
    void Show(const Asset<Sprite>& background, const Look& look, std::string text);

    Ref<Image> _background;
    Ref<Text> _priceText;
    Asset<Sprite> _paySprite, _freeSprite, _freeInSprite;
    Look _payLook{Color::White, Color::Black}, _freeLook{Color::White, Color::Black};
    Look _freeInLook{{0, 0, 0, 0.4f}, {0.85f, 0.85f, 0.85f, 1}, 25};
};

}  // namespace Kestrane
