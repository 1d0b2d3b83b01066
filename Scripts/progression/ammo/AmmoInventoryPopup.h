/*
 * Declares the ammo list popup, which shows the controller's stocks on its tiles and gathers,
 * while it is open, what its closing report needs.
 */
#pragma once

#include "Scripts/progression/ammo/AmmoDetailsPopup.h"
#include "Scripts/progression/ammo/SpecialAmmoButton.h"

namespace Kestrane {

/// Every type with its clips. A tile opens that type's details.
class AmmoInventoryPopup : public Component {
public:
    Event<> OnClosed;

    void Describe(Fields& fields) override { fields("_specialAmmoButtons", _specialAmmoButtons)("_detailsPopup", _detailsPopup); }
    void DescribeActions(Actions& actions) override { actions("OnCloseClick", this, &AmmoInventoryPopup::OnCloseClick); }
    void Inject(Container& services) override;

    void Show();

private:
    void RefreshButtons();
    void OnAmmoClick(SpecialAmmoButton& button);
    void OnCloseClick();

    std::vector<Ref<SpecialAmmoButton>> _specialAmmoButtons;
    Prefab<AmmoDetailsPopup> _detailsPopup;

    Ref<SpecialAmmoController> _specialAmmoController;
    Ref<ILoadoutTutorials> _tutorials;
    // While this is set, taps on other tiles are ignored, so two details popups are not stacked.
    Ref<AmmoDetailsPopup> _details;
    // Empty until a type is equipped or unequipped in the details.
    std::optional<SpecialAmmoType> _lastEquipped;
    // Taken when the popup is shown, so a tutorial that ends meanwhile still counts.
    bool _tutorialOpen = false;
};

}  // namespace Kestrane
