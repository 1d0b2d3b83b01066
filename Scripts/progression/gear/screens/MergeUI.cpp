/*
 * Lets the player gather items for a merge, previews the result and carries the merge out. The
 * input displays themselves hold the picks, and ChosenItems reads them back. Adding, removing and
 * clearing all end in RefreshPreview, which updates the output, the text and the confirm button
 * before it tells listeners. ConfirmMerge then hands the picks to the merge controller and the
 * before and after to the completion window.
 */
#include "Scripts/progression/gear/screens/MergeUI.h"

#include <algorithm>
#include "Engine/core/Format.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/progression/gear/GearAnalytics.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Scripts/progression/gear/GearMergeController.h"

namespace Kestrane {
namespace {

constexpr float ConfirmSlide = 50;  ///< Canvas units above its place that the confirm button comes in from.
constexpr float ConfirmSeconds = 0.5f;

}  // namespace

void MergeUI::Describe(Fields& fields) {
    fields("inputGearsUI", _inputs)("output", _output)("infoText", _infoText)("confirmButton", _confirmButton);
    fields("confirmGroup", _confirmGroup)("mergeCompleteUI", _mergeCompleteUI)("resourcesBar", _resourcesBar);
}

void MergeUI::OnCreate() {
    for (const auto& input : _inputs) input->OnClick.Subscribe(this, &MergeUI::RemoveGear);
    if (_confirmGroup) {
        // Remembered before any tween moves the button, as both ends of its slide are worked out
        // from here.
        _confirmRestingPosition = RectTransform::Of(_confirmGroup->Object()).AnchoredPosition();
        _confirmGroup->SetAlpha(0);
    }
    _confirmButton->SetInteractable(false);
}

void MergeUI::SetShown(bool on) {
    Object().SetActive(on);
    // Picks are dropped on showing as well as on hiding, so the panel starts empty.
    ClearGear();
    // The bar is touched only when its state has to change, so a repeated call does nothing to it.
    if (!_resourcesBar || on == _resourcesHidden) return;
    _resourcesHidden = on;
    _resourcesBar->SetActive(!on);
}

std::vector<GearItem> MergeUI::ChosenItems() const {
    std::vector<GearItem> items;
    for (const auto& input : _inputs) {
        if (input->Item()) items.push_back(input->Item());
    }
    return items;
}

bool MergeUI::TryAddGear(const GearItem& item) {
    // An item already picked is refused, as is one that does not match every pick so far. With no
    // picks yet, nothing is compared and the item is taken.
    if (std::ranges::any_of(ChosenItems(), [&](const GearItem& chosen) { return chosen == item || !chosen->CanMerge(*item); }))
        return false;
    const auto empty = std::ranges::find_if(_inputs, [](const auto& input) { return !input->Item(); });
    if (empty == _inputs.end()) return false;
    (*empty)->SetData(item);
    RefreshPreview();
    return true;
}

void MergeUI::RemoveGear(const GearItem& item) {
    // The first pick sets what the others must match, so removing it drops them all. This keeps
    // the first input filled whenever there are picks; a gap further on is filled by the next item
    // added.
    if (item == _inputs.front()->Item()) return ClearGear();
    for (const auto& input : _inputs) {
        if (input->Item() == item) input->SetData(nullptr);
    }
    RefreshPreview();
}

void MergeUI::ClearGear() {
    for (const auto& input : _inputs) input->SetData(nullptr);
    RefreshPreview();
}

void MergeUI::RefreshPreview() {
    const std::vector<GearItem> items = ChosenItems();
    GearItem preview;
    if (items.size() == _inputs.size()) {
        // The preview is a separate item built from the first pick and merged up, so the owned one
        // stays as it is.
        preview = GearFactory::GenerateGear(items[0]->Config, items[0]->Rarity, items[0]->CurrentLevel, true);
        preview->MergeUp();
    }
    _output->SetData(preview);
    _infoText->SetText(preview ? DescribeGains(*items[0], *preview) : "Pick three equal items");
    ShowConfirm(bool(preview));
    // Comes last, so listeners find the preview and the button already settled.
    OnInputsChanged();
}

void MergeUI::ShowConfirm(bool on) {
    // Refreshes that change nothing must not restart the slide.
    if (_confirmButton->IsInteractableSelf() == on) return;
    _confirmButton->SetInteractable(on);
    if (!_confirmGroup || !_confirmRestingPosition) return;
    RectTransform& place = RectTransform::Of(_confirmGroup->Object());
    const Vec2 resting = *_confirmRestingPosition, raised = resting + Vec2{0, ConfirmSlide};
    _confirmTween.Kill();
    // Coming in starts 50 above the resting place; going out starts from wherever the button is,
    // even in mid-slide.
    if (on) place.SetAnchoredPosition(raised);
    _confirmTween =
        Tween::Sequence(this)
            .Insert(0, UITween::Fade(*_confirmGroup, on ? 1 : 0, ConfirmSeconds).SetEase(Ease::OutCubic))
            .Insert(0, UITween::AnchoredPosition(place, on ? resting : raised, ConfirmSeconds).SetEase(on ? Ease::OutBack : Ease::InBack));
}

void MergeUI::ConfirmMerge() {
    const std::vector<GearItem> items = ChosenItems();
    if (items.size() != _inputs.size()) return;
    const GearItem& kept = items.front();
    // Merge changes the kept item in place, so its old values are copied first for the comparison.
    const GearData before = *kept;
    // The local list still holds the items, so the inputs can let go of them before the merge uses
    // them up.
    ClearGear();
    // Reported before the merge, with the old values; the second report carries the new ones.
    QVKAnalyticsHelper::Instance()->ItemAction("merged", ToAnalyticsItem(*kept, *_stats));
    // The first pick is the one that is raised; the rest are passed as the items merged into it.
    _merges->Merge(kept, {items.begin() + 1, items.end()});
    QVKAnalyticsHelper::Instance()->ItemAction("received", ToAnalyticsItem(*kept, *_stats), {.receivedType = "merge"});

    _mergeCompleteUI->PlaySuccess(before, kept, nullptr);
}

std::string MergeUI::DescribeGains(const GearData& before, const GearData& after) const {
    const auto row = [](const std::string& title, int from, int to) {
        // A stat going from 10 to 15 reads as its name, 10, an arrow and a green 15.
        return Format("{0} {1} <sprite name=arrow_right> <color=#7ED321>{2}</color>", title, from, to);
    };
    const GearStatProvider& table = _stats->Provider();
    return row(before.Config->StatEffect()->StatName(), _stats->GetStatValue(before), _stats->GetStatValue(after)) + "\n" +
           row("Max lv", table.GetStatData(before).MaxLevel, table.GetStatData(after).MaxLevel);
}

}  // namespace Kestrane
