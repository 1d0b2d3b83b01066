#pragma once

#include "Scripts/progression/ammo/AmmoInventoryPopup.h"
#include "Scripts/progression/boosters/BoosterOffers.h"

namespace Kestrane {

class Animator;

/// A booster and ammunition on one page before a match. No screen opens it at present. It takes the payment for a booster but starts
/// no timer: that is up to whoever hears `OnLoadoutSelected`.
class LoadoutPopup : public Component {
public:
    Event<std::optional<BoosterInfo>> OnLoadoutSelected;  ///< Once it has hidden; nothing when no booster was bought.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void Show();

private:
    bool IsBusy() const { return _processingInput || _offers->IsAwaitingVideo(); }
    void ShowAmmoSection();
    void RefreshAmmoButtons();
    void OnAmmoClick(SpecialAmmoType type);
    void OnMoreAmmoClick();
    void OnContinueClick();
    /// Takes no taps until the pop-up above has closed.
    void WaitFor(Event<>& closed);
    void Close();
    void PlayHideAnimationEnd();

    Ref<Animator> _animator;
    Ref<BoosterOffers> _offers;
    Ref<SceneObject> _ammoSection;
    std::vector<Ref<SpecialAmmoButton>> _ammoButtons;
    Ref<SpecialAmmoButton> _moreAmmoButton;
    Ref<Text> _ammoWarningText;
    Prefab<AmmoInventoryPopup> _inventoryPopup;
    Prefab<AmmoDetailsPopup> _detailsPopup;

    Ref<BoosterController> _boosterController;
    Ref<SpecialAmmoController> _specialAmmoController;
    std::optional<BoosterInfo> _selectedBooster;
    std::vector<AmmoStock> _order;  ///< Kept while choosing, so that tiles do not move under the finger.
    bool _processingInput = false;
};

}  // namespace Kestrane
