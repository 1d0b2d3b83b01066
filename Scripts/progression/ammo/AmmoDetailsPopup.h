#pragma once

#include "Scripts/progression/ammo/AmmoCard.h"

namespace Kestrane {

class AudioClipExtended;
class Button;
class CurrenciesManager;
class ITopUp;
class SpecialAmmoController;

/// One type: equips or unequips it, and sells its clips for gems.
class AmmoDetailsPopup : public Component {
public:
    Event<SpecialAmmoType> OnEquipped;  ///< `Default` after unequipping.
    Event<> OnClosed;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// One that is not closable goes when a clip is bought or the equipped type changes.
    void Show(SpecialAmmoType ammoType, bool closable);

private:
    void Refresh();
    void OnEquipClick();
    void OnBuyMoreClick();
    void OnCloseClick();
    bool IsEquipped() const;
    int Price() const;

    AmmoCard card;
    Ref<Text> amountText, equipButtonText, priceText, warningText1;
    Ref<Button> equipButton;
    Ref<SceneObject> buyButton, closeButton, warningText2;
    Color amountDefaultColor, amountZeroColor;
    Asset<AudioClipExtended> buySound;
    std::string equipLabel = "EQUIP", equippedLabel = "EQUIPPED", unequipLabel = "UNEQUIP";
    std::string outOfBulletsWarning = "Out of Bullets", equippedOutOfBulletsWarning = "Equipped but Out of Bullets";

    Ref<SpecialAmmoController> _specialAmmoController;
    Ref<CurrenciesManager> _currenciesManager;
    Ref<ITopUp> _topUpManager;
    SpecialAmmoType _type = SpecialAmmoType::Default;
    bool _closable = true;
};

}  // namespace Kestrane
