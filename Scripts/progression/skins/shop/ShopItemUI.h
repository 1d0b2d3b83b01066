#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/widgets/INotificationProvider.h"
#include "Scripts/progression/skins/ItemData.h"

namespace Kestrane {

class Button;
class Image;
class NotificationDisplay;
class RectTransform;
class Text;
class UIEffect;

/// One card of the skin shop. It has a badge from when the player has the trophies for its item until they look at it.
class ShopItemUI : public Component, public INotificationProvider {
public:
    enum class ShowMode { Selected, Purchased, Purchasable, Locked };

    static constexpr int Columns = 4;

    Event<ShopItemUI&> OnClicked;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Once. The card stays folded away until `SetActive`.
    void SetData(Asset<ItemData> item);
    ItemData& Data() const { return *_item; }

    void UpdateMode();
    void SetMode(ShowMode mode);
    /// Unfolds the card as it scrolls into view, and folds it as it leaves.
    void SetActive(bool on);
    bool IsVisible() const { return _isVisible; }
    RectTransform& VisibleModel() const { return *_visibleModel; }
    void SetPreview(bool on);

    bool HasNotifications(int& amount) override;

private:
    ShowMode CurrentMode() const;
    bool IsNew() const { return _item->HaveEnoughRating(*_wallet) && !_item->IsNotified(); }
    void RaiseNotification() { OnNotificationAvailable(IsNew() ? 1 : 0); }
    void ShowSelectionMark(bool on);

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<RectTransform> _visibleModel;
    Ref<NotificationDisplay> _notificationDisplay;
    Ref<UIEffect> _lockedEffect;
    Ref<SceneObject> _lockedIcon, _lockedGradient;
    Ref<Text> _priceText, _ratingText;
    std::string _priceTextFormat = "<sprite=0> {0}", _ratingTextFormat = "<sprite=0> {0}";
    Ref<SceneObject> _selectionHolder;
    Ref<SceneObject> _model;  ///< Grows while the card is previewed.
    Vec3 _selectedScale{1.1f};
    Ref<Image> _outline;
    Color _defaultBorderColor, _selectedBorderColor;
    float _selectionDuration = 0.25f;  ///< Seconds.
    Ease _selectionEase = Ease::OutCubic;
    Ref<UIEffect> _shinyEffect;
    float _shinyDuration = 0.5f;  ///< Seconds.

    Ref<IWallet> _wallet;
    Asset<ItemData> _item;
    bool _isVisible = true;
    bool _isMarked = false;
    int _column = 0;
    Tween _markTween, _previewSequence, _visibilityTween, _shineTween;
};

}  // namespace Kestrane
