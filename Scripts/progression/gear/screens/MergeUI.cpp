#include "Scripts/progression/gear/screens/MergeUI.h"

#include <algorithm>
#include "Engine/core/Format.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UIEffect.h"
#include "Engine/ui/UITween.h"
#include "Scripts/progression/gear/GearAnalytics.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Scripts/progression/gear/GearMergeController.h"

namespace Kestrane {
namespace {

// The merge's presentation, in seconds from its start.
constexpr float GrowSeconds = 1.5f, StartAngle = 15;
constexpr float DissolveAt = 1, DissolveSeconds = 1;
constexpr float RarityAt = 2, TitleAt = 2.5f, NameAt = 3, FadeSeconds = 0.5f;
constexpr float RowSeconds = 0.5f, RowSlide = 500;

Tween Dissolve(UIEffect* effect, float from, float to) {
    if (!effect) return {};
    effect->SetDissolve(from);
    return Tween::Value(effect, from, to, DissolveSeconds, [effect](float value) { effect->SetDissolve(value); }).SetEase(Ease::InOutSine);
}

}  // namespace

void MergeUI::Describe(Fields& fields) {
    fields("inputGearsUI", _inputs)("output", _output)("infoText", _infoText)("confirmButton", _confirmButton);
    fields("resultWindow", _resultWindow)("resultDisplay", _resultDisplay)("chargeSound", _chargeSound)("mergeSound", _mergeSound);
    fields("resultBefore", _resultBefore)("resultPivot", _resultPivot)("resultTitle", _resultTitle);
    fields("rarityAnimator", _rarityAnimator)("nameAnimator", _nameAnimator)("resultBurst", _resultBurst)("statHolders", _statHolders)(
        "continueButton", _continueButton)("continueGroup", _continueGroup);
    fields("statsHolderDelay", _statsHolderDelay)("statsHolderInterval", _statsHolderInterval)("statsBonusDelay", _statsBonusDelay);
    fields("continueButtonDelay", _continueButtonDelay);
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

    PlaySuccess(before, kept);
}

void MergeUI::PlaySuccess(const GearData& before, const GearItem& after) {
    _resultWindow->SetActive(true);
    _result.Kill();
    _resultBefore->SetData(std::make_shared<GearData>(before));
    _resultDisplay->SetData(after);
    _continueButton->SetInteractable(false);
    if (_continueGroup) _continueGroup->SetAlpha(0);
    if (_resultTitle) _resultTitle->SetAlpha(0);
    _rarityAnimator.ResetText();
    _nameAnimator.ResetText();
    PlaySound(_chargeSound);

    _result = Tween::Sequence(this)
                  .Insert(0, Tween::Scale(_resultPivot, 0, 1, GrowSeconds).SetEase(Ease::OutBack))
                  .Insert(0, Tween::LocalRotate(_resultPivot, {0, 0, StartAngle}, Vec3{0}, GrowSeconds).SetEase(Ease::OutBack))
                  .Insert(DissolveAt, Dissolve(_resultBefore->Object().GetComponent<UIEffect>(), 0, 1))
                  .Insert(DissolveAt, Dissolve(_resultDisplay->Object().GetComponent<UIEffect>(), 1, 0))
                  .InsertCallback(DissolveAt,
                                  [this] {
                                      if (_resultBurst) _resultBurst->Play();
                                      PlaySound(_mergeSound);
                                  })
                  .InsertCallback(RarityAt, [this, rarity = EnumName(after->Rarity)] { _rarityAnimator.ShowText(rarity); })
                  .InsertCallback(NameAt, [this, name = after->Config->ElementName()] { _nameAnimator.ShowText(name); });
    if (_resultTitle) _result.Insert(TitleAt, UITween::Fade(*_resultTitle, 1, FadeSeconds));

    const auto gains = Gains(before, *after);
    for (size_t i = 0; i < std::min(gains.size(), _statHolders.size()); ++i) {
        StatHolder& row = *_statHolders[i];
        const float at = _statsHolderDelay + _statsHolderInterval * float(i);
        RectTransform& rectangle = RectTransform::Of(row.Object());
        if (_rowRestingX.size() <= i) _rowRestingX.push_back(rectangle.AnchoredPosition().x);
        const float restingX = _rowRestingX[i];
        rectangle.SetAnchoredPosition({restingX - RowSlide, rectangle.AnchoredPosition().y});
        _result.Insert(at, UITween::AnchoredX(rectangle, restingX, RowSeconds).SetEase(Ease::OutBack));
        if (auto* group = row.Object().GetComponent<CanvasGroup>()) {
            group->SetAlpha(0);
            _result.Insert(at, UITween::Fade(*group, 1, RowSeconds).SetEase(Ease::OutCubic));
        }
        _result.Insert(at + _statsBonusDelay, row.AnimateBonus(gains[i]));
    }
    // The player goes on only once every row has counted up to what the merged item now has.
    const float continueAt = std::max(_continueButtonDelay, _result.Duration());
    _result.InsertCallback(continueAt, [this] { _continueButton->SetInteractable(true); });
    if (_continueGroup) _result.Insert(continueAt, UITween::Fade(*_continueGroup, 1, FadeSeconds));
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
