// The home page's buttons for ammunition and boosters.
#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/progression/boosters/BoosterController.h"

namespace Kestrane {

class AmmoInventoryPopup;
class Animator;
class BoosterChestPopup;
class Button;
class Image;
class SpecialAmmoController;
class Text;

/// A feature's button: hidden while the feature is off, and counting battles while it is locked. It redraws whenever its page appears.
class MenuButtonBase : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Open", this, &MenuButtonBase::Open); }

    void Refresh();

protected:
    virtual bool IsFeatureEnabled() const = 0;
    virtual void Render() = 0;
    virtual void Open() = 0;

    void OnEnable() override;
    void OnFirstFrame() override;
    void ShowLocked(std::string lockedText);
    void ShowActive();

    Ref<Image> buttonImage;
    Asset<Sprite> lockedButtonSprite;

private:
    Ref<Button> buttonControl;
    Ref<Text> lockedButtonText;
    Ref<SceneObject> activeParent, lockedParent;
    Asset<Sprite> activeButtonSprite;
    bool _ready = false;  ///< The services have been created.
};

/// Shows the equipped type and its clips, and opens the inventory.
class AmmoInventoryButton : public MenuButtonBase {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    bool IsFeatureEnabled() const override;
    void Render() override;
    void Open() override;
    void OnCreate() override;

    Ref<Text> ammoCountText;
    Ref<Image> ammoIcon;
    Ref<SceneObject> emptyAlert;
    Asset<Sprite> zeroButtonSprite;
    Color alertColor;
    Prefab<AmmoInventoryPopup> popup;

    Ref<SpecialAmmoController> _specialAmmoController;
};

/// Shows the chest, the active booster or the cooldown, and opens the chest.
class BoosterMenuButton : public MenuButtonBase {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_boosterController); }

private:
    bool IsFeatureEnabled() const override { return _boosterController->IsEnabled(); }
    void Render() override;
    void Open() override;
    void OnCreate() override;
    void OnEnable() override;
    Routine Poll();
    void ShowBooster(const BoosterInfo& info);
    void UpdateTime();

    Ref<Animator> animator;
    Ref<Image> chestIcon, boosterIcon, boosterEffectIcon;
    Ref<Text> timeText, boosterEffectText;
    Ref<SceneObject> buttonText, boosterEffectRoot;
    Color disabledIconColor;
    Prefab<BoosterChestPopup> popup;

    Ref<BoosterController> _boosterController;
    BoosterButtonState _state = BoosterButtonState::Locked;  ///< As drawn.
};

}  // namespace Kestrane
