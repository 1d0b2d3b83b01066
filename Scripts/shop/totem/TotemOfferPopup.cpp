/*
 * Shows the totem's steps and bundle and sends their purchases through the IAP helper. A step's
 * purchase reports back twice: when it is bought the popup hides, and when its rewards have been
 * granted the popup either comes back or, with everything bought, tells its listeners it is
 * closed. What has been bought is read from the controller, while each step and the popup keep a
 * copy of the offer given to Init. The purchase callbacks hold a reference to their object and
 * test it before use, as the object may be gone by the time they run.
 */
#include "Scripts/shop/totem/TotemOfferPopup.h"

#include "Engine/animation/Animator.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Text.h"
#include "Scripts/shop/purchases/RewardView.h"
#include "Scripts/shop/views/PriceButton.h"

namespace Kestrane {
namespace {

constexpr float RewardTileScale = 1.25f;
constexpr std::string_view Location = "totem_offer_popup";

std::string PriceOf(const std::optional<Offer>& offer) { return offer ? PriceButton::FormatMoneyPrice(offer->priceValue) : std::string(); }

}  // namespace

void TotemOfferStep::Describe(Fields& fields) {
    fields("rewardViewTemplate", _rewardViewTemplate)("rewardsParent", _rewardsParent)("priceText", _priceText);
    fields("canvasGroup", _canvasGroup)("purchaseButton", _purchaseButton)("takenButton", _takenButton);
}

void TotemOfferStep::DescribeActions(Actions& actions) { actions("Purchase", this, &TotemOfferStep::Purchase); }

void TotemOfferStep::Inject(Container& services) { services(_iap)(_totem); }

// A step without an offer counts as not bought, so callers that need something to sell must test
// the offer as well.
bool TotemOfferStep::IsBought() const { return _offer && _totem->IsStepPurchased(_offer->offerID); }

void TotemOfferStep::Init(const std::optional<Offer>& offer) {
    _offer = offer;
    _priceText->SetText(PriceOf(offer));
    // Init can run again on the same step, and without this the new reward tiles would be added to
    // the old ones.
    for (SceneObject* child : _rewardsParent->Children()) child->Destroy();
    if (offer) {
        for (const auto& [kind, amount] : _iap->GetRewards(*offer)) {
            RewardView& tile = _rewardViewTemplate.Instantiate(&*_rewardsParent);
            tile.Object().SetLocalScale(Vec3(RewardTileScale));
            tile.Setup(kind, amount, RewardViewTheme::Default, true);
        }
    }
    if (IsBought()) ShowBought();
}

void TotemOfferStep::OnEnable() {
    // The purchase may have been recorded while the step was hidden, so the mark is renewed on
    // each enable. The test of the controller covers an enable that comes before injection.
    if (_totem && IsBought()) ShowBought();
}

void TotemOfferStep::ShowBought() {
    _canvasGroup->SetAlpha(0.5f);
    _purchaseButton->SetActive(false);
    _takenButton->SetActive(true);
}

void TotemOfferStep::Purchase() {
    // The flag stops a second tap from starting another purchase while the first is pending. The
    // callback below lowers it on success and on failure, so a failed purchase can be tried again.
    if (!_offer || IsBought() || _isBuying) return;
    _isBuying = true;
    PurchaseRewardContext context{.Placement = _offer->offerID,
                                  .WorldPosition = Object().Position(),
                                  .Location = std::string(Location),
                                  .Owner = &Object(),
                                  .OnRewardsGranted = [self = Ref(this)] {
                                      if (self) self->OnStepRewardsGranted(*self);
                                  }};
    _iap->Purchase(
        &*_offer, {}, "",
        [self = Ref(this)](bool bought) {
            if (!self) return;
            self->_isBuying = false;
            if (!bought) return;
            // The step is marked first, because the popup's handler for the event hides the window
            // that contains it.
            self->ShowBought();
            self->OnStepClaimFlowStarted(*self);
        },
        _offer->offerID, std::move(context));
}

void TotemOfferPopup::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("OnClosed", OnClosed)("steps", _steps)("animator", _animator)("priceText", _priceText)("offerCountdownText",
                                                                                                  _offerCountdownText);
}

void TotemOfferPopup::DescribeActions(Actions& actions) {
    TweenWindow::DescribeActions(actions);
    actions("PurchaseAll", this, &TotemOfferPopup::PurchaseAll)("Close", this, &TotemOfferPopup::Close);
}

void TotemOfferPopup::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_iap)(_totem);
}

void TotemOfferPopup::Init(const std::vector<std::optional<Offer>>& steps, const std::optional<Offer>& allTogetherOffer) {
    _bundle = allTogetherOffer;
    _priceText->SetText(PriceOf(allTogetherOffer));
    // A list of another length leaves all the steps as they were, and only the bundle and its
    // price are updated.
    if (steps.size() != _steps.size()) return;
    for (size_t i = 0; i < steps.size(); ++i) {
        TotemOfferStep& step = *_steps[i];
        step.Init(steps[i]);
        // Init can run more than once on the same popup. Without dropping the earlier handlers, a
        // second Init would make each step event reach the popup twice.
        step.OnStepClaimFlowStarted.Unsubscribe(Owner(this));
        step.OnStepRewardsGranted.Unsubscribe(Owner(this));
        step.OnStepClaimFlowStarted.Subscribe(this, [this](TotemOfferStep&) { SetActive(false); });
        step.OnStepRewardsGranted.Subscribe(this, [this](TotemOfferStep&) { OnStepRewardsGranted(); });
    }
}

// The text is refreshed every frame and stays empty until the store is ready or once the time is
// up.
void TotemOfferPopup::Update() { _offerCountdownText->SetText(_iap->IsIAPInitialized() ? _totem->GetCountdownText() : std::string()); }

void TotemOfferPopup::PurchaseAll() {
    if (!_bundle || !IsActive() || _isClosing || _totem->IsFullyCompleted()) return;
    // At least one step must have an offer and still be open, since the bundle grants only the
    // items of such steps.
    const bool anyLeft = std::any_of(_steps.begin(), _steps.end(),
                                     [](const Ref<TotemOfferStep>& step) { return step && step->BoundOffer() && !step->IsBought(); });
    if (!anyLeft) return;
    PurchaseRewardContext context{.Placement = _bundle->offerID,
                                  .WorldPosition = Object().Position(),
                                  .Location = std::string(Location),
                                  .Owner = &Object(),
                                  .OnRewardsGranted = [self = Ref(this)] {
                                      if (self) self->NotifyClosed();
                                  }};
    _iap->Purchase(
        &*_bundle, {}, "",
        [self = Ref(this)](bool bought) {
            // This only hides the window. Listeners of the close event are told later, from the
            // granted callback above, so they don't act while the rewards are still on their way.
            if (self && bought) self->SetActive(false);
        },
        _bundle->offerID, std::move(context));
}

void TotemOfferPopup::OnStepRewardsGranted() {
    // The window was hidden when the step was bought. With nothing left to sell it stays hidden
    // and only the close is announced.
    if (_totem->IsFullyCompleted()) return NotifyClosed();
    SetActive(true);
}

void TotemOfferPopup::Close() {
    if (_isClosing || !IsActive()) return;
    // While the animation plays, for 0.4 seconds, the flag turns away a second close and a
    // purchase of the bundle. The delay is unscaled, so it also ends while game time is paused.
    _isClosing = true;
    if (_animator) _animator->SetTrigger("close");
    Tween::Delay(this, CloseSeconds).SetUnscaled().OnComplete([this] {
        _isClosing = false;
        SetActive(false);
        NotifyClosed();
    });
}

void TotemOfferPopup::NotifyClosed() {
    OnClosed();
    // Handlers last for one closing, so whoever shows the popup again has to subscribe again.
    OnClosed.Clear();
}

void TotemOfferCountdownView::Describe(Fields& fields) { fields("label", _label); }

void TotemOfferCountdownView::Inject(Container& services) { services(_iap)(_totem); }

void TotemOfferCountdownView::Update() { _label->SetText(_iap->IsIAPInitialized() ? _totem->GetCountdownText() : std::string()); }

}  // namespace Kestrane
