#include "Scripts/shop/views/PriceButton.h"

#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/shop/offers/config/OfferRecords.h"

namespace Kestrane {
namespace {

constexpr float PriceSize = 56, FreeInSize = 44;
constexpr Color Dark{0.08f, 0.11f, 0.22f, 1};

}  // namespace

void PriceButton::Describe(Fields& fields) {
    fields("background", _background)("priceText", _priceText);
    fields("paySprite", _paySprite)("freeSprite", _freeSprite)("freeInSprite", _freeInSprite);
}

void PriceButton::Show(const Asset<Sprite>& background, Color backgroundColor, std::string text, Color textColor, float size) {
    if (_background) {
        if (background) _background->SetSprite(background);
        _background->SetColor(backgroundColor);
    }
    _priceText->SetText(std::move(text));
    _priceText->SetColor(textColor);
    _priceText->SetFontSize(size);
}

void PriceButton::SetPrice(const std::string& price) { Show(_paySprite, Color::White, price, Color::White, PriceSize); }

void PriceButton::SetPrice(const Offer& item) {
    const std::string type = ToLower(item.priceType);
    if (type == "gem") return SetGemPrice(item.GemPrice());
    if (type == "rv") return SetFree(false);
    if (type == "free") return SetPrice("FREE");
    SetPrice(FormatMoneyPrice(item.priceValue));
}

void PriceButton::SetCashPrice(int cashPrice) { SetPrice(Format("<sprite name=money>{0}", cashPrice)); }

void PriceButton::SetGemPrice(int gemPrice) { SetPrice(Format("<sprite name=gem>{0}", gemPrice)); }

void PriceButton::SetFree(bool iconOnly) {
    Show(_freeSprite, Color::White, iconOnly ? "<sprite name=rv>" : "FREE <sprite name=rv>", Color::White, PriceSize);
}

void PriceButton::SetFreeIn(const std::string& time) {
    Show(_freeInSprite, Color(Dark.r, Dark.g, Dark.b, 0.4f), "<sprite name=timer> <color=#e0fe55>Free in</color> " + time,
         Color(0.85f, 0.85f, 0.85f, 1), FreeInSize);
}

std::string PriceButton::FormatMoneyPrice(float price) { return "$" + ToString(std::max(0.0, double(price)), "0.00"); }

}  // namespace Kestrane
