#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/shop/totem/TotemOfferController.h"

namespace Kestrane {

class Animator;
class Button;
class CanvasGroup;
class RewardView;
class Text;

/// One step of the totem: its rewards, its price, and once bought a "taken" mark in place of the buy button.
class TotemOfferStep : public Component {
public:
    Event<TotemOfferStep&> OnStepClaimFlowStarted;  ///< Bought; its rewards are about to be shown.
    Event<TotemOfferStep&> OnStepRewardsGranted;    ///< They have been shown.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< "Purchase".
    void Inject(Container& services) override;

    void Init(const std::optional<Offer>& offer);
    const std::optional<Offer>& BoundOffer() const { return _offer; }
    bool IsBought() const;

private:
    void OnEnable() override;
    void ShowBought();
    void Purchase();

    Prefab<RewardView> _rewardViewTemplate;
    Ref<SceneObject> _rewardsParent, _purchaseButton, _takenButton;
    Ref<Text> _priceText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<IAPHelper> _iap;
    Ref<TotemOfferController> _totem;
    std::optional<Offer> _offer;
    bool _isBuying = false;
};

/// The totem offer's window: the three steps, the bundle of those left with its price, and the time left. It is made once, hidden, and
/// shown again for each visit; it hides while a step's rewards are shown.
class TotemOfferPopup : public TweenWindow {
public:
    static constexpr float CloseSeconds = 0.4f;

    Event<> OnClosed;  ///< Each handler hears it once.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< Adds "PurchaseAll" and "Close".
    void Inject(Container& services) override;

    void Init(const std::vector<std::optional<Offer>>& steps, const std::optional<Offer>& allTogetherOffer);
    /// Raises `OnClosed` and forgets its handlers.
    void NotifyClosed();

private:
    void Update() override;
    void PurchaseAll();
    void Close();
    void OnStepRewardsGranted();

    std::vector<Ref<TotemOfferStep>> _steps;
    Ref<Animator> _animator;
    Ref<Text> _priceText, _offerCountdownText;
    Ref<IAPHelper> _iap;
    Ref<TotemOfferController> _totem;
    std::optional<Offer> _bundle;
    bool _isClosing = false;
};

/// The time left of the totem offer, on its home button.
class TotemOfferCountdownView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Update() override;

    Ref<Text> _label;
    Ref<IAPHelper> _iap;
    Ref<TotemOfferController> _totem;
};

}  // namespace Kestrane
