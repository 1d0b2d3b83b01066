/*
 * Fills the tab with one card per frame, in catalogue order, so that a card's place in the tab is
 * also its place in the catalogue. Clicks on cards lead to Preview, which moves the highlight,
 * redresses the character and sets the buttons for that item. The buttons act on the previewed
 * card, and a sale or a selection then refreshes all cards. The generation can outlast a visit to
 * the page, so the worn skin's card may appear before or after the page is shown.
 */
#include "Scripts/progression/skins/shop/SkinShopUI.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/RawImage.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/effects/FlyingFeedbackText.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/progression/ports/ITopUp.h"
#include "Scripts/progression/skins/Skin.h"
#include "Scripts/progression/skins/SkinManager.h"
#include "Scripts/progression/skins/SkinsDatabase.h"
#include "Scripts/progression/skins/shop/ShopItemUI.h"
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"
#include "Scripts/progression/skins/shop/ShopPreviewModel.h"
#include "Scripts/progression/skins/shop/ShopTabUI.h"

namespace Kestrane {
namespace {

constexpr float NameFadeSeconds = 0.5f;
constexpr float RefusalDegrees = 5;
constexpr float RefusalSeconds = 0.5f;

}  // namespace

void SkinShopUI::TitledButton::Describe(Fields& fields) { fields("button", button)("title", title); }

void SkinShopUI::Describe(Fields& fields) {
    fields("itemTemplate", _itemTemplate)("tab", _tab)("previewImage", _previewImage)("imageDuration", _imageDuration);
    fields("skinName", _skinName)("textDuration", _textDuration);
    fields("selectButton", _selectButton)("selectedButton", _selectedButton)("buy", _buy)("noTrophies", _noTrophies);
    fields("pickSound", _pickSound)("selectSound", _selectSound)("purchaseSound", _purchaseSound)("negativeSound", _negativeSound);
    fields("feedbackText", _feedbackText)("textColor", _textColor)("textColorDuration", _textColorDuration);
    fields("textColorCurve", _textColorCurve);
}

// The top-up service may be absent; a purchase that lacks money then ends in the refusal feedback.
void SkinShopUI::Inject(Container& services) { services(_wallet)(_skinManager)(_previewModel)(_previewCamera).Optional(_topUpManager); }

void SkinShopUI::OnCreate() {
    // Read before any refusal can tint the titles, because this is the colour they are put back
    // to.
    for (TitledButton* titled : {&_buy, &_noTrophies}) titled->titleColor = titled->title->GetColor();
    _skinName->SetText("");
    _previewImage->SetCamera(&_previewCamera->GetCamera());
    _wallet->OnChanged.Subscribe(this, &SkinShopUI::UpdateButtons);
    _selectButton->OnClick.Subscribe(this, &SkinShopUI::OnClickSelect);
    _buy.button->OnClick.Subscribe(this, &SkinShopUI::OnClickPurchase);
    _noTrophies.button->OnClick.Subscribe(this, &SkinShopUI::OnClickNoTrophies);
    StartGeneration();
}

void SkinShopUI::OnEnable() {
    _previewCamera->Register(this);
    // Creation asks for this too. The check for a running routine and for a full tab keeps the
    // second call from making cards twice.
    StartGeneration();
    SetSelectedSkin();
}

void SkinShopUI::OnDisable() {
    if (!_wallet || !_previewCamera || !_previewModel) return;  // the scene is closing
    SetSelectedSkin();
    _previewCamera->Unregister(this);
}

void SkinShopUI::StartGeneration() {
    // Hosted by the skin service, so that it goes on while the page is hidden.
    if (!_generation.IsRunning() && _tab->GenerationIndex() < int(SkinsDatabase::Data().size())) {
        _generation = Kestrane::StartRoutine(_skinManager, GenerateCards());
    }
}

Routine SkinShopUI::GenerateCards() {
    const auto& catalogue = SkinsDatabase::Data();
    // The tab's own count is the loop's counter, so a routine started again goes on from the first
    // card still to be made.
    while (_tab->GenerationIndex() < int(catalogue.size())) {
        co_await NextFrame{};
        AddCard(catalogue.begin()[_tab->GenerationIndex()].second);
    }
    // The content was shorter while cards were being added, and the selected row may not have been
    // able to reach its place until now.
    if (_previewed) _tab->SetSelectionPosition(*_previewed);
}

void SkinShopUI::AddCard(const Asset<ItemData>& item) {
    ShopItemUI& card = _itemTemplate.Instantiate(&_tab->Holder());
    card.SetData(item);
    card.OnClicked.Subscribe(this, [this](ShopItemUI& clicked) { Preview(clicked); });
    card.OnNotificationAvailable.Subscribe(this, &SkinShopUI::RaiseNotifications);
    _tab->AddItem(card);
    RaiseNotifications();
    // Shows the worn skin as soon as its card exists, without a sound. A card the player has
    // already picked keeps the preview, and a hidden page leaves this to OnEnable.
    if (IsActiveAndEnabled() && !_previewed && item->IsSelected()) Preview(card, false);
}

void SkinShopUI::SetSelectedSkin() {
    // Does nothing while the card is still to be made; AddCard then previews it on arrival. If the
    // card is already previewed, Preview ends at OnClickSelect, which ignores a selected item.
    if (ShopItemUI* card = _tab->TrySetSelected(SkinsDatabase::GetSelected())) Preview(*card, false);
}

void SkinShopUI::Preview(ShopItemUI& card, bool sound) {
    ItemData& item = card.Data();
    _buy.title->SetText(Format("<sprite name=money> {0}", item.price));
    _noTrophies.title->SetText(Format("<sprite name=trophy> {0}", item.trophies));
    if (sound) PlaySound(_pickSound);
    // A second click on the same card never restarts the fade: it selects an owned item and
    // otherwise changes nothing.
    if (_previewed == &card) {
        if (item.IsPurchased()) OnClickSelect();
        return;
    }

    if (_previewed) _previewed->SetPreview(false);
    _previewed = &card;
    card.SetPreview(true);
    // Counted after SetPreview, so that a badge that goes once its card is looked at is no longer
    // in the total.
    RaiseNotifications();
    if (_skinName->Alpha() == 0) UITween::Fade(*_skinName, 1, NameFadeSeconds);
    // An item that isn't a SkinData still moves the highlight and the buttons, but leaves the
    // picture and the name as they were.
    if (auto* skin = dynamic_cast<SkinData*>(&item)) ChangePreview(skin->Template(), skin->name);
    UpdateButtons();
}

void SkinShopUI::ChangePreview(const Asset<SkinConfig>& skin, const std::string& name) {
    // Holds its own copy of the skin, since it runs after this method has returned. The gear goes
    // on after the skin, and the flourish starts on the finished figure.
    const auto dress = [this, skin] {
        _previewModel->GetSkin().Apply(*skin);
        _skinManager->ApplyAllGear();
        _previewModel->Preview();
    };
    // Drops a change of clothes still waiting from an earlier click, so that quick clicks end with
    // the last skin picked.
    _previewSequence.Kill();
    // The change happens while the picture is fully faded out. With a duration of 0.25, it fades
    // for 0.125 seconds, changes, and fades back for 0.125, while the name animates from the
    // start.
    _previewSequence = Tween::Sequence(this)
                           .Append(UITween::Fade(*_previewImage, 0, _imageDuration / 2).SetEase(Ease::InSine))
                           .AppendCallback(dress)
                           .Append(UITween::Fade(*_previewImage, 1, _imageDuration / 2).SetEase(Ease::OutSine))
                           .Insert(0, AnimateText(*_skinName, true, name));
}

Tween SkinShopUI::AnimateText(Text& label, bool on, const std::string& text) {
    // An empty text keeps the label's present words and animates those.
    if (!text.empty()) label.SetText(text);
    const Tween sequence = Tween::Sequence(this);
    const bool animate = label.Object().IsActiveInHierarchy();
    const int count = label.CharacterCount();
    const float end = on ? 1 : 0;
    for (int i = count - 1; i >= 0; --i) {
        // An active label starts from the opposite scale, 0 when popping in. An inactive one goes
        // straight to its final scale, and the sequence returned is empty.
        label.SetCharacterScale(i, animate ? 1 - end : end);
        if (!animate) continue;
        sequence.Insert(_textDuration / float(count),
                        UITween::CharacterScale(label, i, end, _textDuration).SetEase(on ? Ease::OutBack : Ease::InCubic));
    }
    return sequence;
}

void SkinShopUI::UpdateButtons() {
    // The wallet can change before any card is previewed, and there is no item to judge the
    // buttons by until then.
    if (!_previewed) return;
    const ItemData& item = _previewed->Data();
    const bool unlocked = item.HaveEnoughRating(*_wallet), owned = item.IsPurchased();
    _noTrophies.button->Object().SetActive(!unlocked);
    _buy.button->Object().SetActive(unlocked && !owned);
    _selectButton->Object().SetActive(owned && !item.IsSelected());
    _selectedButton->Object().SetActive(owned && item.IsSelected());
}

void SkinShopUI::UpdateCards() {
    UpdateButtons();
    // Selecting one item also changes the card that was selected before, so refreshing the clicked
    // card alone would leave two marked.
    for (const Ref<ShopItemUI>& card : _tab->Items()) card->UpdateMode();
}

void SkinShopUI::OnClickSelect() {
    ItemData& item = _previewed->Data();
    // Keeps a repeated click on the worn skin from playing the sound and the flourish again.
    if (item.IsSelected()) return;
    PlaySound(_selectSound);
    item.Select();
    _previewModel->Select();
    UpdateCards();
}

void SkinShopUI::OnClickPurchase() {
    ItemData& item = _previewed->Data();
    if (!item.CanPurchase(*_wallet)) {
        // What the top-up offer has to cover: a price of 500 with 320 in the wallet asks for 180.
        // The refusal plays only if no offer was shown.
        const int missing = item.price - _wallet->Money();
        if (!_topUpManager || !_topUpManager->ShowTopUpOfferMoney("skin_shop", missing)) PlayNegativeFeedback(_buy, "Not enough money!");
        return;
    }
    if (item.Purchase(*_wallet)) {
        PlaySound(_purchaseSound);
        HapticFeedback::Medium();
        _previewModel->Purchase();
        // A bought item is put on at once, through the item itself, so that the select sound
        // doesn't play over the purchase sound.
        item.Select();
    }
    UpdateCards();
}

void SkinShopUI::OnClickNoTrophies() { PlayNegativeFeedback(_noTrophies, "Not enough rating!"); }

void SkinShopUI::PlayNegativeFeedback(const TitledButton& refusing, std::string hint) {
    // Both buttons share this sequence. Finishing it, not just dropping it, lets the earlier
    // refusal reach its end state before the next begins.
    _feedbackSequence.Complete();
    PlaySound(_negativeSound);
    // Copies the title and colour, because it runs again when the tint ends, after the reference
    // to the button may no longer hold.
    const auto restore = [title = refusing.title, color = refusing.titleColor] { title->SetColor(color); };
    restore();
    _feedbackSequence =
        Tween::Sequence(this)
            .Append(Tween::PunchRotation(refusing.button, {0, 0, RefusalDegrees}, RefusalSeconds))
            .Join(UITween::Tint(*refusing.title, _textColor, _textColorDuration).SetEase(_textColorCurve).OnComplete(restore))
            .Insert(0, _feedbackText->Show(std::move(hint)));
}

bool SkinShopUI::HasNotifications(int& total) {
    // Cleared first, so a caller's old value never adds to the count. Only cards made so far are
    // counted, which is why AddCard raises the total again for each new one.
    total = 0;
    for (const Ref<ShopItemUI>& card : _tab->Items()) {
        if (int amount = 0; card->HasNotifications(amount)) total += amount;
    }
    return total > 0;
}

void SkinShopUI::RaiseNotifications() {
    int total = 0;
    HasNotifications(total);
    OnNotificationAvailable(total);
}

void SkinShopUI::ResetNotifications() {
    for (const Ref<ShopItemUI>& card : _tab->Items()) card->Data().ResetNotification();
    UpdateCards();
}

void SkinShopUI::ResetPurchases() {
    // All items are reset before any card is redrawn, so that no card shows a mix of old and new
    // state.
    for (const Ref<ShopItemUI>& card : _tab->Items()) card->Data().ResetPurchase();
    UpdateCards();
}

}  // namespace Kestrane
