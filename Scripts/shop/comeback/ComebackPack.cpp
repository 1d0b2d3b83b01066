/*
 * Init picks the offer and builds its tiles, and HandlePurchaseClicked then sells it, with one
 * flag barring further clicks while a purchase runs or after it succeeds.
 */
#include "Scripts/shop/comeback/ComebackPack.h"

#include "Engine/platform/Screen.h"
#include "Engine/ui/Text.h"
#include "Scripts/shop/purchases/RewardView.h"
#include "Scripts/shop/views/PriceButton.h"

namespace Kestrane {

void ComebackPack::Describe(Fields& fields) {
    fields("rewardViewTemplate", _rewardViewTemplate)("rewardsParent", _rewardsParent)("priceText", _priceText);
}

void ComebackPack::DescribeActions(Actions& actions) { actions("HandlePurchaseClicked", this, &ComebackPack::HandlePurchaseClicked); }

bool ComebackPack::Init(std::function<void()> onPurchaseSuccess) {
    _offer = _iap->GetDefeatScreenOffer();
    // With no offer, later clicks do nothing, as the handler checks for one.
    if (!_offer) return false;
    _onPurchaseSuccess = std::move(onPurchaseSuccess);
    _isClosed = false;
    _priceText->SetText(PriceButton::FormatMoneyPrice(_offer->priceValue));
    // Clears the tiles of an earlier Init, which would otherwise stay beside the new ones.
    _rewardsParent->DestroyChildren();
    for (const auto& [kind, amount] : _iap->GetRewards(*_offer)) {
        _rewardViewTemplate.Instantiate(&*_rewardsParent).Setup(kind, amount, RewardViewTheme::Default, true);
    }
    return true;
}

void ComebackPack::HandlePurchaseClicked() {
    if (!_offer || _isClosed) return;
    // Set before the purchase starts, so that a second click can't start another while the first
    // is pending. A failed purchase lowers it again.
    _isClosed = true;
    const bool leaves = bool(_onPurchaseSuccess);
    PurchaseRewardContext context{.Placement = _offer->offerID,
                                  .WorldPosition = Vec3(float(Screen::Width()) / 2, float(Screen::Height()) / 2, 0),
                                  .Location = std::string(Location),
                                  .Mode = leaves ? PurchaseRewardMode::Defer : PurchaseRewardMode::GrantNow,
                                  .Owner = &Object()};
    _iap->Purchase(
        &*_offer, {}, "",
        [self = Ref(this)](bool bought) {
            // The answer may come after this component is gone.
            if (!self) return;
            if (!bought) {
                self->_isClosed = false;
                return;
            }
            if (self->_onPurchaseSuccess) self->_onPurchaseSuccess();
        },
        _offer->offerID, std::move(context));
}

}  // namespace Kestrane
