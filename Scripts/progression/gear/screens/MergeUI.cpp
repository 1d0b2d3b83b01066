#include "Scripts/progression/gear/screens/MergeUI.h"

#include <algorithm>
#include "Engine/core/Format.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Scripts/progression/gear/GearAnalytics.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Scripts/progression/gear/GearMergeController.h"

namespace Kestrane {

void MergeUI::Describe(Fields& fields) {
    fields("inputGearsUI", _inputs)("output", _output)("infoText", _infoText)("confirmButton", _confirmButton);
    fields("resultWindow", _resultWindow)("resultDisplay", _resultDisplay)("resultText", _resultText)("mergeSound", _mergeSound);
    fields("statHolders", _statHolders)("gainsDelay", _gainsDelay)("continueButton", _continueButton);
}

void MergeUI::OnCreate() {
    for (const auto& input : _inputs) input->OnClick.Subscribe(this, &MergeUI::RemoveGear);
}

std::vector<GearItem> MergeUI::ChosenItems() const {
    std::vector<GearItem> items;
    for (const auto& input : _inputs) {
        if (input->Item()) items.push_back(input->Item());
    }
    return items;
}

bool MergeUI::TryAddGear(const GearItem& item) {
    if (std::ranges::any_of(ChosenItems(), [&](const GearItem& chosen) { return chosen == item || !chosen->CanMerge(*item); }))
        return false;
    const auto empty = std::ranges::find_if(_inputs, [](const auto& input) { return !input->Item(); });
    if (empty == _inputs.end()) return false;
    (*empty)->SetData(item);
    RefreshPreview();
    return true;
}

void MergeUI::RemoveGear(const GearItem& item) {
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
        preview = GearFactory::GenerateGear(items[0]->Config, items[0]->Rarity, items[0]->CurrentLevel, true);
        preview->MergeUp();
    }
    _output->SetData(preview);
    _infoText->SetText(preview ? DescribeGains(*items[0], *preview) : "Pick three equal items");
    _confirmButton->SetInteractable(bool(preview));
    OnInputsChanged();
}

void MergeUI::ConfirmMerge() {
    const std::vector<GearItem> items = ChosenItems();
    if (items.size() != _inputs.size()) return;
    const GearItem& kept = items.front();
    const GearData before = *kept;
    ClearGear();
    QVKAnalyticsHelper::Instance()->ItemAction("merged", ToAnalyticsItem(*kept, *_stats));
    _merges->Merge(kept, {items.begin() + 1, items.end()});
    QVKAnalyticsHelper::Instance()->ItemAction("received", ToAnalyticsItem(*kept, *_stats), {.receivedType = "merge"});

    _resultWindow->SetActive(true);
    _resultDisplay->SetData(kept);
    _resultText->SetText(Format("{0} {1}", kept->Rarity, kept->Config->ElementName()));
    _result.Kill();
    _result = Tween::Sequence(this).Insert(0, Tween::Scale(_resultDisplay, 0, 1, 1).SetEase(Ease::OutBack));
    const auto gains = Gains(before, *kept);
    for (size_t i = 0; i < std::min(gains.size(), _statHolders.size()); ++i)
        _result.Insert(_gainsDelay + 0.25f * float(i), _statHolders[i]->AnimateBonus(gains[i]));
    // The player leaves only once every row has counted up to what the merged item now has.
    _continueButton->SetInteractable(false);
    _result.AppendCallback([this] { _continueButton->SetInteractable(true); });
    PlaySound(_mergeSound);
}

std::array<StatHolderData, 2> MergeUI::Gains(const GearData& before, const GearData& after) const {
    const GearStatProvider& table = _stats->Provider();
    const GearStatEffect& effect = *before.Config->StatEffect();
    return {StatHolderData{effect.StatIcon(), effect.StatName(), _stats->GetStatValue(before), _stats->GetStatValue(after)},
            StatHolderData{nullptr, "Max level", table.GetStatData(before).MaxLevel, table.GetStatData(after).MaxLevel}};
}

std::string MergeUI::DescribeGains(const GearData& before, const GearData& after) const {
    const auto row = [](const std::string& title, int from, int to) {
        return Format("{0} {1} <sprite name=arrow_right> <color=#7ED321>{2}</color>", title, from, to);
    };
    const GearStatProvider& table = _stats->Provider();
    return row(before.Config->StatEffect()->StatName(), _stats->GetStatValue(before), _stats->GetStatValue(after)) + "\n" +
           row("Max lv", table.GetStatData(before).MaxLevel, table.GetStatData(after).MaxLevel);
}

}  // namespace Kestrane
