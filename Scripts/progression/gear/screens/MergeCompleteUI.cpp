/*
 * Plays the presentation of a finished merge as one tween sequence and then waits for the player.
 * PlaySuccess first puts everything in its starting look, then places each effect at its own time,
 * with ShowStatRows adding the rows that compare the two items. The continue button is placed
 * last, because its time depends on how long the rest has become. Continue then runs the caller's
 * callback and hides the window. All steps share _sequence, which is killed before a new
 * presentation touches the widgets.
 */
#include "Scripts/progression/gear/screens/MergeCompleteUI.h"

#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/UIEffect.h"
#include "Engine/ui/UITween.h"
#include "Scripts/progression/gear/GearStatManager.h"

namespace Kestrane {
namespace {

// A row that rests at x = 40 starts at -460.
constexpr float RowSlide = 500;  ///< Canvas units from the left that a stat row slides in.
constexpr float ContinueFadeSeconds = 0.5f;

// The starting value is set while the sequence is being built, not when the tween's turn comes.
// Without that, the new item would stand there whole until the dissolve begins. The setter is
// called through a reference, so the effect must live as long as the tween plays.
Tween Effect(UIEffect& effect, float from, float to, float seconds, void (UIEffect::*set)(float)) {
    (effect.*set)(from);
    return Tween::Value(&effect, from, to, seconds, [&effect, set](float value) { (effect.*set)(value); });
}

}  // namespace

void MergeCompleteUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("continueButton", _continueButton)("continueGroup", _continueGroup)("glowParticles", _glowParticles);
    fields("burstParticles", _burstParticles)("itemPivot", _itemPivot)("oldItem", _oldItem)("newItem", _newItem);
    fields("rarityColorDisplay", _rarityColorDisplay)("rarityEffect", _rarityEffect)("rarityNameAnimator", _rarityNameAnimator)(
        "itemNameAnimator", _itemNameAnimator);
    fields("titleText", _titleText)("titleEffect", _titleEffect)("maxLevelIcon", _maxLevelIcon)("statHolders", _statHolders);
    fields("chargeSound", _chargeSound)("mergeSound", _mergeSound);
    fields("scaleDuration", _scaleDuration)("rotationAngle", _rotationAngle)("dissolveDelay", _dissolveDelay);
    fields("dissolveDuration", _dissolveDuration)("dissolveEase", _dissolveEase)("rarityDisplayDelay", _rarityDisplayDelay);
    fields("rarityDisplayDuration", _rarityDisplayDuration)("titleTextFadeDelay", _titleTextFadeDelay);
    fields("titleTextFadeDuration", _titleTextFadeDuration)("titleTextEffectDelay", _titleTextEffectDelay);
    fields("titleTextEffectDuration", _titleTextEffectDuration)("itemNameDelay", _itemNameDelay);
    fields("statsHolderDelay", _statsHolderDelay)("statsHolderInterval", _statsHolderInterval);
    fields("statsHolderDuration", _statsHolderDuration)("statsHolderEase", _statsHolderEase)("statsBonusDelay", _statsBonusDelay);
    fields("continueButtonDelay", _continueButtonDelay);
}

void MergeCompleteUI::DescribeActions(Actions& actions) {
    TweenWindow::DescribeActions(actions);
    actions("Continue", this, &MergeCompleteUI::Continue);
}

void MergeCompleteUI::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_stats);
    // The colour display is held by value as a part of this window, so the window hands the
    // services on to it.
    _rarityColorDisplay.Inject(services);
}

void MergeCompleteUI::Continue() {
    // The callback is taken out of the field before it runs, so a second press finds nothing to
    // call. An empty callback is fine and only closes the window.
    if (Callback callback = std::exchange(_callback, nullptr)) callback();
    SetActive(false);
}

void MergeCompleteUI::PlaySuccess(const GearData& oldItem, const GearItem& newItem, Callback callback) {
    SetActive(true);
    _callback = std::move(callback);
    // An earlier presentation must stop before the resets below, or its tweens would go on writing
    // over them.
    _sequence.Kill();
    // The display takes a shared item while the caller passes a reference that may be to a local,
    // so it gets a copy of its own that outlasts this call.
    _oldItem->SetData(std::make_shared<GearData>(oldItem));
    _newItem->SetData(newItem);
    // Locked here and released only by the callback at the end of the sequence.
    _continueButton->SetInteractable(false);
    if (_continueGroup) _continueGroup->SetAlpha(0);
    if (_titleText) _titleText->SetAlpha(0);
    _rarityNameAnimator.ResetText();
    _itemNameAnimator.ResetText();
    // The frame starts in the old rarity's colours; the callback at the dissolve changes them.
    _rarityColorDisplay.SetRarityColors(oldItem.Rarity, true);
    PlaySound(_chargeSound);

    // The window's object comes on as it starts to show, so its effects are started from the sequence.
    _sequence =
        Tween::Sequence(this)
            .InsertCallback(0,
                            [this] {
                                if (_glowParticles) _glowParticles->Play();
                            })
            .Insert(0, Tween::Scale(_itemPivot, 0, 1, _scaleDuration).SetEase(Ease::OutBack))
            .Insert(0, Tween::LocalRotate(_itemPivot, {0, 0, _rotationAngle}, Vec3{0}, _scaleDuration).SetEase(Ease::OutBack))
            .InsertCallback(_dissolveDelay,
                            [this, rarity = newItem->Rarity] {
                                // The rarity was captured by value, as this runs long after
                                // PlaySuccess has returned.
                                _rarityColorDisplay.SetRarityColors(rarity, false);
                                if (_burstParticles) _burstParticles->Play();
                                PlaySound(_mergeSound);
                            })
            .InsertCallback(_rarityDisplayDelay, [this, rarity = EnumName(newItem->Rarity)] { _rarityNameAnimator.ShowText(rarity); })
            .InsertCallback(_itemNameDelay, [this, name = newItem->Config->ElementName()] { _itemNameAnimator.ShowText(name); });
    // Both run over the same span in opposite directions, 0 being whole and 1 gone, so one item
    // turns into the other on the spot.
    Dissolve(_sequence, *_oldItem, 0, 1);
    Dissolve(_sequence, *_newItem, 1, 0);
    if (_rarityEffect) {
        // Effect sets the dissolve to 1 right away, which keeps this hidden until the rarity is
        // named.
        _sequence.Insert(_rarityDisplayDelay,
                         Effect(*_rarityEffect, 1, 0, _rarityDisplayDuration, &UIEffect::SetDissolve).SetEase(Ease::InOutSine));
    }
    if (_titleText) _sequence.Insert(_titleTextFadeDelay, UITween::Fade(*_titleText, 1, _titleTextFadeDuration));
    if (_titleEffect) {
        _sequence.Insert(_titleTextEffectDelay,
                         Effect(*_titleEffect, 1, 0, _titleTextEffectDuration, &UIEffect::SetShine).SetEase(Ease::Linear));
    }
    // Must come before the duration is read below, as the rows are usually what makes the sequence
    // longest.
    ShowStatRows(oldItem, *newItem);
    // The player goes on only once every row has counted up to what the merged item now has.
    const float continueAt = std::max(_continueButtonDelay, _sequence.Duration());
    // With the default times the second row starts at 5 and its count at 6, so the button's own
    // delay of 5 gives way to the sequence's length.
    _sequence.InsertCallback(continueAt, [this] { _continueButton->SetInteractable(true); });
    // Added after the time was fixed, so the fade runs alongside the unlocked button and does not
    // hold it back.
    if (_continueGroup) _sequence.Insert(continueAt, UITween::Fade(*_continueGroup, 1, ContinueFadeSeconds));
}

void MergeCompleteUI::Dissolve(Tween& sequence, GearDisplay& display, float from, float to) const {
    auto* effect = display.Object().GetComponent<UIEffect>();
    // A display without the effect simply skips the dissolve.
    if (!effect) return;
    sequence.Insert(_dissolveDelay, Effect(*effect, from, to, _dissolveDuration, &UIEffect::SetDissolve).SetEase(_dissolveEase));
}

void MergeCompleteUI::ShowStatRows(const GearData& oldItem, const GearData& newItem) {
    const auto gains = GetGearUpData(oldItem, newItem);
    // A template with fewer rows shows only the first gains, and rows beyond the gains are left
    // untouched.
    for (size_t i = 0; i < std::min(gains.size(), _statHolders.size()); ++i) {
        StatHolder& row = *_statHolders[i];
        const float at = _statsHolderDelay + _statsHolderInterval * float(i);
        RectTransform& rectangle = RectTransform::Of(row.Object());
        // The resting place is read once, before the row is first moved. A replay can catch a row
        // in mid-slide, and reading it then would make that shifted place the new target.
        if (_rowRestingX.size() <= i) _rowRestingX.push_back(rectangle.AnchoredPosition().x);
        const float restingX = _rowRestingX[i];
        rectangle.SetAnchoredPosition({restingX - RowSlide, rectangle.AnchoredPosition().y});
        _sequence.Insert(at, UITween::AnchoredX(rectangle, restingX, _statsHolderDuration).SetEase(_statsHolderEase));
        if (auto* group = row.Object().GetComponent<CanvasGroup>()) {
            // Cleared now, since the fade only takes hold when the row's turn comes.
            group->SetAlpha(0);
            _sequence.Insert(at, UITween::Fade(*group, 1, _statsHolderDuration).SetEase(Ease::OutCubic));
        }
        // By default the first row slides in at 4 and counts at 5, the second slides in at 5 and
        // counts at 6.
        _sequence.Insert(at + _statsBonusDelay, row.AnimateBonus(gains[i]));
    }
}

std::array<StatHolderData, 2> MergeCompleteUI::GetGearUpData(const GearData& oldItem, const GearData& newItem) const {
    const GearStatProvider& table = _stats->Provider();
    // Name and icon come from the old item for both values, which holds because a merge raises the
    // kept item without changing its kind. The old item needs a Config with a stat effect.
    const GearStatEffect& effect = *oldItem.Config->StatEffect();
    return {StatHolderData{effect.StatIcon(), effect.StatName(), _stats->GetStatValue(oldItem), _stats->GetStatValue(newItem)},
            StatHolderData{_maxLevelIcon, "Max lv", table.GetStatData(oldItem).MaxLevel, table.GetStatData(newItem).MaxLevel}};
}

}  // namespace Kestrane
