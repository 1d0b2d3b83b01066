/*
 * Fills one arena's card and plays its unlock together with the animator. Unlock stores the
 * caller's callback and sets a trigger; the animation then calls back into SetUIVisibility,
 * PlayUnlockEffects and PlayTitleTextAnimation. The stored callback doubles as the sign that an
 * unlock is running, and it is cleared when the show ends or when OnDisable cuts it short.
 */
#include "Scripts/home/carousel/LevelCard.h"

#include "Scripts/home/victory_path/VictoryPathResult.h"

#include "Engine/animation/Animator.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/match/search/SearchUI.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"

namespace Kestrane {

void LevelCard::Describe(Fields& fields) {
    fields("_levelName", _levelName)("areaText", _areaText)("_picture", _picture)("_lockedText", _lockedText)("_animator", _animator);
    fields("unlockSound", _unlockSound)("particle", _particle)("textDuration", _textDuration)("charEase", _charEase);
    fields("_itemUpgradeSuggestionParent", _itemUpgradeSuggestionParent)("_fillerForOldLayout", _fillerForOldLayout);
    fields("victoryPathHint", _victoryPathHint);
}

void LevelCard::Inject(Container& services) { services.Optional(_itemUpgradeSuggestionController); }

void LevelCard::SetVictoryPathArena(int arenaIndex) {
    if (_victoryPathHint) _victoryPathHint->Set(_arenaIndex, arenaIndex);
}

void LevelCard::DescribeActions(Actions& actions) {
    actions("OnUnlockedClick", [this] { OnStart(); })("OnLockedClick", [this] { _animator->SetTrigger("Tap"); });
    actions("SetUIVisibility", this, &LevelCard::SetUIVisibility)("PlayUnlockEffects", this, &LevelCard::PlayUnlockEffects);
    actions("PlayTitleTextAnimation", this, &LevelCard::PlayTitleTextAnimation);
}

void LevelCard::SetData(const Arena& arena, int arenaIndex, int requiredTrophies) {
    _arena = arena.Data;
    _arenaIndex = arenaIndex;
    _requiredTrophies = requiredTrophies;
    // Indices count from 0 and the label from 1, so index 0 reads "AREA 1".
    _areaText->SetText(Format("AREA {0}", arenaIndex + 1));
    _levelName->SetText(_arena->arenaName);
    _picture->SetSprite(Asset<Sprite>::TryLoad(_arena->Picture));
    _lockedText.SetText(FormatHelper::Grouped(requiredTrophies));
}

void LevelCard::SetLocked(bool locked) { _animator->SetBool("Locked", _locked = locked); }

void LevelCard::SetSelected(bool selected) { _animator->SetBool("Selected", selected); }

void LevelCard::HideStartButton() { _animator->SetTrigger("HideStartButton"); }

bool LevelCard::SuggestionEnabled() const { return _itemUpgradeSuggestionController && _itemUpgradeSuggestionController->IsEnabled(); }

void LevelCard::RefreshFillerForOldLayout() {
    // The filler shows exactly when the suggestion feature is off or absent; a card without a
    // filler is left alone.
    if (_fillerForOldLayout) _fillerForOldLayout->SetActive(!SuggestionEnabled());
}

void LevelCard::RefreshLevelPreviewPivot() {
    RectTransform& picture = RectTransform::Of(_picture->Object());
    picture.SetPivot({picture.Pivot().x, SuggestionEnabled() ? 0 : 0.5f});
}

void LevelCard::Unlock(std::function<void(bool)> hideUICallback) {
    _hideUICallback = std::move(hideUICallback);
    // The card counts as open at once, though the animator's "Locked" flag stays set until
    // SetUIVisibility(1) clears it.
    _locked = false;
    // The title stays hidden until PlayTitleTextAnimation pops it in or the unlock ends.
    _levelName->Object().SetActive(false);
    // An inactive card can't play the animation that would report the end, so it finishes on the
    // spot.
    IsActiveAndEnabled() ? _animator->SetTrigger("Unlock") : SetUIVisibility(1);
}

void LevelCard::OnDisable() {
    if (!_hideUICallback) return;
    // Clears a trigger not yet consumed, so that the unlock doesn't play when the card is enabled
    // again; the card jumps to its open state instead.
    _animator->ResetTrigger("Unlock");
    _animator->Play("Open");
    SetUIVisibility(1);
}

void LevelCard::SetUIVisibility(int visible) {
    // Calls that arrive with no unlock running, such as a late animation event, are ignored.
    if (!_hideUICallback) return;
    if (!visible) return _hideUICallback(false);
    SetLocked(false);
    _levelName->Object().SetActive(true);
    // The callback is cleared before it runs, so the final true is given once even if the callback
    // leads back here, for example by disabling the card.
    std::exchange(_hideUICallback, nullptr)(true);
}

void LevelCard::PlayUnlockEffects() {
    PlaySound(_unlockSound);
    HapticFeedback::Light();
    _particle->Play();
}

void LevelCard::PlayTitleTextAnimation() {
    _levelName->Object().SetActive(true);
    PopCharacters(*_levelName, 0, 1, _textDuration, _charEase);
}

}  // namespace Kestrane
