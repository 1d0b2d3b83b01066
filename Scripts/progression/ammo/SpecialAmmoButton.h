#pragma once

#include "Scripts/progression/ammo/SpecialAmmoController.h"

namespace Kestrane {

class Image;
class Text;

KESTRANE_ENUM(AmmoButtonState, Unknown, Unlocked, Locked, Selected);

/// The tile of one type of ammunition.
class SpecialAmmoButton : public Component {
public:
    Event<> OnChosen;  ///< Tapped, and neither unknown nor locked.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("OnAmmoClick", this, &SpecialAmmoButton::OnAmmoClick); }

    /// Deals the stocks out in order. Buttons that are left over become unknown.
    static void Fill(const std::vector<Ref<SpecialAmmoButton>>& buttons, const std::vector<AmmoStock>& stocks,
                     const SpecialAmmoController& controller);

    /// `ammoConfig` may be null; an amount of -1 is unlimited.
    void SetData(const SpecialAmmoTypeConfig* ammoConfig, int amount, AmmoButtonState state);
    /// No badge for 0, and one without a number for 1.
    void SetNotifications(int count);
    SpecialAmmoType Type() const { return _ammoConfig ? _ammoConfig->type : SpecialAmmoType::Default; }

private:
    void OnAmmoClick();
    void ShowAmount(int amount);
    void ShowSelection(bool hasClips);

    Ref<Image> _ammoIcon, _selectionRectangle;
    Ref<Text> _amountText, _notificationText;
    Ref<SceneObject> _rays, _amountBackground, _selectionCheckmark, _selectionExclamation;
    Ref<SceneObject> _lockedOverlay, _unknownOverlay, _comingSoon, _notificationBackground;
    Color _selectedColor, _unavailableColor;

    std::optional<SpecialAmmoTypeConfig> _ammoConfig;
    AmmoButtonState _state = AmmoButtonState::Unknown;
};

}  // namespace Kestrane
