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
class TweenWindow;

/// A feature's button: gone while the feature is off, and counting battles while it is locked. Its view pops in and out on its own, so
/// that the home screen can clear it out of an arena's unlock without touching the buttons around it.
class MenuButtonBase : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Open", this, &MenuButtonBase::Open); }

    virtual bool IsFeatureEnabled() const = 0;
    /// Draws the feature's state, or takes the button away while the feature is off.
    virtual void Refresh() = 0;

    /// Activates the button and brings its view in; it takes no presses until `ShowActive`.
    void ShowButton();
    void HideButton() { Object().SetActive(false); }
    /// Only while the feature is on. `delay` is in unscaled seconds.
    void SetVisible(bool visible, float delay, bool immediately);
    /// Only while the feature is on: the view goes at once.
    void Hide();

protected:
    virtual void Open() = 0;

    /// Leaves the button as pressable as it was.
    void ShowLocked(std::string lockedText);
    void ShowActive();

    Ref<Image> buttonImage;
    Asset<Sprite> lockedButtonSprite;

private:
    Ref<TweenWindow> button;  ///< The view.
    Ref<Button> buttonControl;
    Ref<Text> lockedButtonText;
    Ref<SceneObject> activeParent, lockedParent;
    Asset<Sprite> activeButtonSprite;
};

/// Shows the equipped type and its clips, and opens the inventory.
class AmmoInventoryButton : public MenuButtonBase {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool IsFeatureEnabled() const override;
    void Refresh() override;

private:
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

    bool IsFeatureEnabled() const override { return _boosterController->IsEnabled(); }
    void Refresh() override;

private:
    void Render();
    void Open() override;
    void OnCreate() override;
    void OnEnable() override;
    Routine Poll();
    void ShowBooster(const BoosterInfo& info);
    void UpdateTime();

    Ref<Animator> animator;
    Ref<Image> chestIcon, boosterIcon, lockedIcon, boosterEffectIcon;  ///< The locked icon is the chest's, dimmed.
    Ref<Text> timeText, boosterEffectText;
    Ref<SceneObject> buttonText, boosterEffectRoot;
    Color disabledIconColor;
    Prefab<BoosterChestPopup> popup;

    Ref<BoosterController> _boosterController;
    BoosterButtonState _state = BoosterButtonState::Locked;  ///< As drawn.
};

}  // namespace Kestrane
