/*
 * Runs the pop-up in which a type of ammunition is equipped, unequipped or bought with gems. Show
 * stores the type and fills the card, and Refresh derives the amount, buttons and warnings from
 * the controller, which holds the counts and the equipped type. The click handlers change the
 * controller or the gem balance first and then either refresh or close. Show has to come first, as
 * everything else depends on _type.
 */
#include "Scripts/progression/ammo/AmmoDetailsPopup.h"

#include "Engine/ui/Button.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/loadout/Refusal.h"
#include "Scripts/progression/ports/ITopUp.h"

namespace Kestrane {
namespace {

constexpr const char* GemSpendReason = "special_ammo_clip";

}  // namespace

void AmmoDetailsPopup::Describe(Fields& fields) {
    fields("card", card)("amountText", amountText)("amountDefaultColor", amountDefaultColor)("amountZeroColor", amountZeroColor);
    fields("equipButton", equipButton)("equipButtonText", equipButtonText)("buyButton", buyButton)("priceText", priceText);
    fields("closeButton", closeButton)("warningText1", warningText1)("warningText2", warningText2)("buySound", buySound);
    fields("equipLabel", equipLabel)("equippedLabel", equippedLabel)("unequipLabel", unequipLabel);
    fields("outOfBulletsWarning", outOfBulletsWarning)("equippedOutOfBulletsWarning", equippedOutOfBulletsWarning);
}

void AmmoDetailsPopup::DescribeActions(Actions& actions) {
    actions("OnEquipClick", this, &AmmoDetailsPopup::OnEquipClick);
    actions("OnBuyMoreClick", this, &AmmoDetailsPopup::OnBuyMoreClick);
    actions("OnCloseClick", this, &AmmoDetailsPopup::OnCloseClick);
}

void AmmoDetailsPopup::Inject(Container& services) { services(_specialAmmoController)(_currenciesManager).Optional(_topUpManager); }

bool AmmoDetailsPopup::IsEquipped() const { return _specialAmmoController->GetEquippedAmmo() == _type; }

// Refresh reads this for the default type too, so each type shown needs a config.
int AmmoDetailsPopup::Price() const { return _specialAmmoController->GetConfig(_type)->gemPricePerClip; }

void AmmoDetailsPopup::Show(SpecialAmmoType ammoType, bool closable) {
    _type = ammoType;
    _closable = closable;
    closeButton->SetActive(closable);
    card.Show(*_specialAmmoController->GetConfig(ammoType));
    Refresh();
    QVKAnalyticsHelper::Instance()->PopupShown("special_ammo_details", "SpecialAmmo");
}

void AmmoDetailsPopup::Refresh() {
    const bool special = _type != SpecialAmmoType::Default;
    const bool empty = _specialAmmoController->IsOutOfAmmo(_type);
    amountText->SetText(_specialAmmoController->GetFormattedCount(_type));
    amountText->SetColor(empty ? amountZeroColor : amountDefaultColor);

    // A special type toggles between equip and unequip. The default type can only be equipped, so
    // once it is in use the button just says so and is disabled below.
    equipButtonText->SetText(!IsEquipped() ? equipLabel : special ? unequipLabel : equippedLabel);
    equipButton->SetInteractable(special || !IsEquipped());
    buyButton->SetActive(special);
    priceText->SetText(ToString(Price()));

    warningText1->Object().SetActive(empty);
    warningText1->SetText(IsEquipped() ? equippedOutOfBulletsWarning : outOfBulletsWarning);
    // The second warning needs both: the type is empty and it is the one in use.
    warningText2->SetActive(empty && IsEquipped());
}

void AmmoDetailsPopup::OnEquipClick() {
    if (Object().IsDestroyPending()) return;
    // Unequipping means going back to the default type.
    _specialAmmoController->EquipAmmo(IsEquipped() ? SpecialAmmoType::Default : _type);
    // Reports what the controller now holds, not what was asked for.
    OnEquipped(_specialAmmoController->GetEquippedAmmo());
    OnCloseClick();
}

void AmmoDetailsPopup::OnBuyMoreClick() {
    const int price = Price();
    Currency& gems = _currenciesManager->GetCurrency(CurrencyType::Gem);
    if (gems.Value() < price) {
        // With a price of 50 and 30 gems, the offer is for the missing 20. The button shows a
        // refusal only if there is no top-up manager or it shows no offer.
        if (!_topUpManager || !_topUpManager->ShowTopUpOfferGem("special_ammo_buy", price - gems.Value())) ShowRefusal(*buyButton);
        return;
    }
    // The balance was checked above, so it cannot drop below zero here.
    gems.Add(-price, GemSpendReason);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-price, "spend", GemSpendReason, "Gem", "ammo_popup", "special_ammo", 0,
                                                                   EnumName(_type));
    _specialAmmoController->AddClips(_type, 1, GemSpendReason, "ammo_popup", "special_ammo", Acquisition::Gems(GemSpendReason));
    PlaySound(buySound);
    // A pop-up without a close button closes itself after the purchase; otherwise it stays open
    // with the new count.
    _closable ? Refresh() : OnCloseClick();
}

void AmmoDetailsPopup::OnCloseClick() {
    // A second click, or a listener that closes again, must not raise OnClosed twice. That is why
    // Destroy comes before the event.
    if (Object().IsDestroyPending()) return;
    Object().Destroy();
    OnClosed();
}

}  // namespace Kestrane
