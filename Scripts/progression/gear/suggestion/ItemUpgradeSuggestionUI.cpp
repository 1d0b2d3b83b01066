/*
 * Draws the suggestion card and times its changes. UpdateUi writes all the values at once, while
 * Count rolls a single number and PlayUpgradeAnimation decides when UpdateUi runs within the
 * animator's states. The tweens are members, so that hiding or resetting the card can stop
 * whatever is still pending. The button is locked during a swap, and each path that cancels a swap
 * has to unlock it.
 */
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionUI.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/scene/Container.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/controls/HapticButton.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/progression/gear/GearStatEffect.h"

namespace Kestrane {
namespace {

constexpr std::string_view IdleState = "ItemUpgradeSuggestion_Idle", UpgradeState = "ItemUpgradeSuggestion_Upgrade",
                           SwapState = "ItemUpgradeSuggestion_Swap";
constexpr float ValuesFollowAt = 0.3f;  ///< Of the upgrade flourish.

}  // namespace

void ItemUpgradeSuggestionUI::Describe(Fields& fields) {
    fields("animator", _animator)("container", _container)("canvasGroup", _canvasGroup)("itemIcon", _itemIcon)("slotIcon", _slotIcon);
    fields("rarityColorDisplay", _rarityColorDisplay);
    fields("statIcon", _statIcon)("statTitle", _statTitle)("levelText", _levelText)("currentStatText", _currentStatText);
    fields("bonusStatText", _bonusStatText)("costText", _costText)("actionButton", _actionButton);
    fields("fadeDuration", _fadeDuration)("fadeDurationSlow", _fadeDurationSlow)("StatCountDuration", _statCountDuration);
}

void ItemUpgradeSuggestionUI::DescribeActions(Actions& actions) {
    actions("ActionClick", [this] { OnActionClick(); });
}

void ItemUpgradeSuggestionUI::Inject(Container& services) {
    services(_stats);
    _rarityColorDisplay.Inject(services);
}

// Starting hidden makes the first SetVisible(true) a real change, so the card fades in.
void ItemUpgradeSuggestionUI::OnCreate() { _container->SetActive(false); }

bool ItemUpgradeSuggestionUI::IsVisible() const { return _container->IsActiveSelf(); }

// Showing a card that is already visible leaves its alpha and any running fade alone, so repeated
// refreshes don't make it blink.
void ItemUpgradeSuggestionUI::SetVisible(bool visible, bool slow) {
    const bool wasVisible = IsVisible();
    _container->SetActive(visible);
    if (visible && !wasVisible) {
        _fade.Kill();
        _canvasGroup->SetAlpha(0);
        _fade = UITween::Fade(*_canvasGroup, 1, slow ? _fadeDurationSlow : _fadeDuration).SetEase(Ease::OutSine);
    } else if (!visible) {
        for (Tween* tween : {&_fade, &_upgradeSequence, &_statCount, &_costCount}) tween->Kill();
        // The killed sequence may have been the one due to unlock the button.
        _actionButton->SetInteractable(true);
    }
}

// Needs an item with a config and a stat effect. Levels are stored from 0 and shown from 1, and
// the bonus is the gain alone: 120 now and 135 next shows 15.
void ItemUpgradeSuggestionUI::UpdateUi(const GearItem& item, int currentStat, int nextStat, int cost, bool animated) {
    const GearStatEffect& effect = *item->Config->StatEffect();
    _itemIcon->SetSprite(item->Config->Icon());
    _levelText.SetText(item->CurrentLevel + 1);
    _statIcon->SetSprite(effect.StatIcon());
    _statTitle->SetText(effect.StatName());
    _currentStatText.SetText(currentStat);
    _bonusStatText.SetText(nextStat - currentStat);
    _costText.SetText(FormatHelper::FormatNumber(cost, 3));
    _slotIcon->SetSprite(_stats->Provider().GetSlotIcon(item->Slot()));
    _rarityColorDisplay.SetRarityColors(item->Rarity, !animated);
}

// The text is captured by reference and must outlive the tween, which holds for the member texts
// passed in here.
void ItemUpgradeSuggestionUI::Count(Tween& tween, const FormattedText& text, int from, int to) {
    tween.Kill();
    tween = Tween::Value(this, float(from), float(to), _statCountDuration, [&text](float shown) {
                text.SetText(FormatHelper::FormatNumber(RoundToInt(shown), 3));
            }).SetEase(Ease::OutCubic);
}

void ItemUpgradeSuggestionUI::AnimateStats(int from, int to) { Count(_statCount, _currentStatText, from, to); }

void ItemUpgradeSuggestionUI::AnimateCost(int from, int to) { Count(_costCount, _costText, from, to); }

void ItemUpgradeSuggestionUI::PlayUpgradeAnimation(bool itemChanged, const GearItem& item, const GearItem& oldItem, int currentStat,
                                                   int nextStat, int cost, bool animated) {
    // Read before Kill, which ends the sequence and with it the answer.
    const bool wasRunning = _upgradeSequence.IsActive();
    _upgradeSequence.Kill();
    _animator->Play(UpgradeState);
    const float length = _animator->StateLength(UpgradeState);
    _upgradeSequence = Tween::Sequence(this);
    if (!itemChanged) {
        // The interrupted run may not have reached its UpdateUi, so level and cost are brought up
        // to date now instead of lagging behind quick taps.
        if (wasRunning) {
            _levelText.SetText(item->CurrentLevel + 1);
            _costText.SetText(FormatHelper::FormatNumber(cost, 3));
        }
        _upgradeSequence.InsertCallback(ValuesFollowAt * length, [=, this] { UpdateUi(item, currentStat, nextStat, cost, true); });
        return;
    }
    if (wasRunning && oldItem) _levelText.SetText(oldItem->CurrentLevel + 1);
    // The controller already holds the new item while the card still shows the old one, so a tap
    // now would buy something the player can't see yet.
    _actionButton->SetInteractable(false);
    // The swap starts when the flourish ends. With a flourish of 1 s and a swap of 0.6 s, the
    // values change at 1.3 s and the button unlocks at 1.6 s.
    _upgradeSequence.InsertCallback(length, [=, this] {
        _animator->Play(SwapState);
        const float swap = _animator->StateLength(SwapState);
        // Stored in the same member, so that a later Kill also reaches this second stage.
        _upgradeSequence = Tween::Sequence(this);
        _upgradeSequence.InsertCallback(swap / 2, [=, this] { UpdateUi(item, currentStat, nextStat, cost, animated); });
        _upgradeSequence.InsertCallback(swap, [this] { _actionButton->SetInteractable(true); });
    });
}

// Leaves the fade running, since a refresh may come just after the card began to appear.
void ItemUpgradeSuggestionUI::ResetUpgradeAnimation() {
    for (Tween* tween : {&_upgradeSequence, &_statCount, &_costCount}) tween->Kill();
    _actionButton->SetInteractable(true);
    _animator->Play(IdleState);
}

}  // namespace Kestrane
