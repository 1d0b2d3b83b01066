#pragma once

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/widgets/INotificationProvider.h"

namespace Kestrane {

class AudioClipExtended;
class Button;
class FlyingFeedbackText;
class ITopUp;
class IWallet;
class ItemData;
class RawImage;
class ShopItemUI;
class ShopPreviewCamera;
class ShopPreviewModel;
class ShopTabUI;
class SkinConfig;
class SkinManager;
class Text;

/// The skin shop's page: the cards, the previewed skin on the character, and the button that buys or selects it.
/// Its news is the number of cards with a badge.
class SkinShopUI : public Component, public INotificationProvider {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Returns the preview to the skin that the player wears.
    void SetSelectedSkin();
    /// Previewing the previewed card again selects it, if it is owned.
    void Preview(ShopItemUI& card, bool sound = true);
    bool HasNotifications(int& total) override;

    // For the developer console. The cards, the buttons and the badges show the change at once.
    void ResetNotifications();
    void ResetPurchases();

    /// Pops the label's characters in or out. An inactive label only takes the text.
    Tween AnimateText(Text& label, bool on, const std::string& text);

private:
    /// A button that may refuse, and says so by turning its title red.
    struct TitledButton {
        Ref<Button> button;
        Ref<Text> title;
        Color titleColor;  ///< As authored.

        void Describe(Fields& fields);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartGeneration();
    Routine GenerateCards();
    void AddCard(const Asset<ItemData>& item);
    void ChangePreview(const Asset<SkinConfig>& skin, const std::string& name);
    void UpdateButtons();
    void UpdateCards();
    void RaiseNotifications();

    void OnClickSelect();
    void OnClickPurchase();
    void OnClickNoTrophies();
    void PlayNegativeFeedback(const TitledButton& refusing, std::string hint);

    Prefab<ShopItemUI> _itemTemplate;
    Ref<ShopTabUI> _tab;
    Ref<RawImage> _previewImage;
    float _imageDuration = 0.25f;  ///< Seconds, out and in together.
    float _textDuration = 0.25f;   ///< Seconds.
    Ref<Text> _skinName;
    Ref<Button> _selectButton, _selectedButton;
    TitledButton _buy, _noTrophies;
    Asset<AudioClipExtended> _pickSound, _selectSound, _purchaseSound, _negativeSound;
    Ref<FlyingFeedbackText> _feedbackText;
    Color _textColor{1, 0, 0, 1};
    float _textColorDuration = 1;  ///< Seconds.
    Curve _textColorCurve;

    Ref<IWallet> _wallet;
    Ref<SkinManager> _skinManager;
    Ref<ShopPreviewModel> _previewModel;
    Ref<ShopPreviewCamera> _previewCamera;
    Ref<ITopUp> _topUpManager;

    Ref<ShopItemUI> _previewed;
    Tween _previewSequence, _feedbackSequence;
    RoutineHandle _generation;
};

}  // namespace Kestrane
