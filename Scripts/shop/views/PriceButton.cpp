/*
 * Each setter ends in Show, which changes tint, text, text colour and size together, so a button
 * that switches state keeps no mix of two looks. Amounts and icons share one string, with the
 * icons written as sprite tags.
 */
#include "Scripts/shop/views/PriceButton.h"

#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/shop/offers/config/OfferRecords.h"

namespace Kestrane {
void PriceButton::Describe(Fields& fields) {
    fields("background", _background)("priceText", _priceText);
    fields("paySprite", _paySprite)("freeSprite", _freeSprite)("freeInSprite", _freeInSprite);
    fields("payLook", _payLook)("freeLook", _freeLook)("freeInLook", _freeInLook);
}

void PriceButton::Show(const Asset<Sprite>& background, const Look& look, std::string text) {
    if (_background) {
        // A state without a picture of its own keeps the one already shown and only changes its
        // tint.
        if (background) _background->SetSprite(background);
        _background->SetColor(look.backgroundColor);
    }
    _priceText->SetText(std::move(text));
    _priceText->SetColor(look.textColor);
    _priceText->SetFontSize(look.textSize);
}

void PriceButton::SetPrice(const std::string& price) { Show(_paySprite, _payLook, price); }

void PriceButton::SetPrice(const Offer& item) {
    // Case doesn't matter here, and a type not listed below is shown as a dollar price. "free"
    // keeps the paid look, while "rv" takes the free look with its icon.
    const std::string type = ToLower(item.priceType);
    if (type == "gem") return SetGemPrice(item.GemPrice());
    if (type == "rv") return SetFree(false);
    if (type == "free") return SetPrice("FREE");
    SetPrice(FormatMoneyPrice(item.priceValue));
}

void PriceButton::SetCashPrice(int cashPrice) { SetPrice(Format("<sprite name=money>{0}", cashPrice)); }

void PriceButton::SetGemPrice(int gemPrice) { SetPrice(Format("<sprite name=gem>{0}", gemPrice)); }

void PriceButton::SetFree(bool iconOnly) { Show(_freeSprite, _freeLook, iconOnly ? "<sprite name=rv>" : "FREE <sprite name=rv>"); }

void PriceButton::SetFreeIn(const std::string& time) {
    Show(_freeInSprite, _freeInLook, "<sprite name=timer> <color=#e0fe55>Free in</color> " + time);
}

// Two decimals are always shown, so 3 gives "$3.00", and a negative price gives "$0.00".
std::string PriceButton::FormatMoneyPrice(float price) { return "$" + ToString(std::max(0.0, double(price)), "0.00"); }

}  // namespace Kestrane
