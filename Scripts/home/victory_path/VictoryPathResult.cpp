/*
 * Shows on the result screen how the last match changed the player's run. A game state of Victory
 * or Defeat resets the widget and makes it wait for the manager's MatchEnded. A counted match then
 * draws the run as it stood before the match, and the result label flies to the cell or heart that
 * changes, which is updated when the label lands. The handle _sequence holds the flight and later
 * the slide, so that a reset or destruction can stop either.
 */
#include "Scripts/home/victory_path/VictoryPathResult.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/types/GameState.h"
#include "Scripts/home/victory_path/VictoryPathConfig.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/victory_path/VictoryPathWidgets.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/progression/chests/ChestConfig.h"

namespace Kestrane {

void VictoryPathHint::Describe(Fields& fields) { fields("hintText", _hintText); }

void VictoryPathHint::Set(int arenaIndex, int minArenaIndex) {
    Object().SetActive(arenaIndex < minArenaIndex);
    // Arena indices count from 0 but the text counts from 1: a minArenaIndex of 4 reads as area 5.
    if (arenaIndex < minArenaIndex) _hintText->SetText(Format(HintFormat, minArenaIndex + 1));
}

void VictoryPathProgress::Describe(Fields& fields) {
    fields("steps", _steps)("viewport", _viewport)("content", _content)("stepTemplate", _stepTemplate)("heartsRow", _heartsRow);
    fields("hint", _hint)("result", _result)("resultLabel", _resultLabel)("finalChest", _finalChest);
    fields("viewportPadding", _viewportPadding)("slideShortfall", _slideShortfall)("slideSeconds", _slideSeconds);
}

void VictoryPathProgress::OnCreate() { RectTransform::Of(Object()).OnSizeChanged.Subscribe(this, &VictoryPathProgress::LayOut); }

void VictoryPathProgress::OnEnable() { LayOut(); }

// Fits the viewport to the content, limited by the room inside the padding. With content 900 high,
// a widget 700 high and padding of 20 and 30, the viewport is 650 high and the other 250 are
// reached by sliding.
void VictoryPathProgress::LayOut() {
    if (!_viewport || !_content) return;
    RectTransform& self = RectTransform::Of(Object());
    const Insets& padding = _viewportPadding;
    const float contentHeight = _content->PreferredHeight(self.Width() - padding.left - padding.right).value_or(0);
    _viewport->SetInset({padding.left, 0, padding.right, padding.bottom});
    _viewport->SetHeight(std::max(std::min(contentHeight, self.Height() - padding.top - padding.bottom), 0.f));
    // A new viewport height changes how far the content may slide, so the current offset is
    // clamped again.
    ApplySlide(std::clamp(_slideOffset, 0.f, MaxSlide()));
}

float VictoryPathProgress::MaxSlide() { return std::max(_content->Height() - _viewport->Height(), 0.f); }

void VictoryPathProgress::Inject(Container& services) {
    services(_manager)(_config);
    // The result screen opens as the state turns to the match's end, just before the Victory Path hears of it.
    services.Get<GameManager>().OnStateChanged.Subscribe(this, [this](GameState state) {
        if (state == GameState::Victory || state == GameState::Defeat) Show();
    });
}

void VictoryPathProgress::OnDestroy() {
    _sequence.Kill();
    if (_manager) _manager->MatchEnded.Unsubscribe(_matchEnded);
}

void VictoryPathProgress::Show() {
    SceneObject& result = _result->Object();
    // Taken once only: after a flight the label's transform holds the end of that flight, not its
    // resting place.
    if (!_resultPosition) {
        _resultPosition = result.LocalPosition();
        _resultScale = result.LocalScale();
    }
    // Stopped before the label is put back, or a running flight would go on moving it.
    _sequence.Kill();
    Object().SetActive(false);
    _hint->Object().SetActive(false);
    result.SetActive(false);
    result.SetLocalPosition(*_resultPosition);
    result.SetLocalScale(*_resultScale);
    // Drops a subscription left by an earlier call whose match end never came, so that the handler
    // runs once per match.
    _manager->MatchEnded.Unsubscribe(_matchEnded);
    _matchEnded = _manager->MatchEnded.Subscribe(this, &VictoryPathProgress::OnMatchEnded);
}

void VictoryPathProgress::OnMatchEnded() {
    _manager->MatchEnded.Unsubscribe(std::exchange(_matchEnded, Subscription::None));
    if (_manager->LastOutcome().Counted) return ShowOutcome();
    if (_manager->IsEnabled() && _manager->Phase() == VictoryPathPhase::Active) {
        _hint->Set(_manager->LastMatchArena(), _manager->LastMatchHighestArena());
    }
}

void VictoryPathProgress::ShowOutcome() {
    const VictoryPathMatchOutcome& outcome = _manager->LastOutcome();
    const VictoryPathTrack& track = _manager->Track();
    _result->Object().SetActive(true);
    _resultLabel->SetText(outcome.Won ? "+1 WIN" : "LOSS");
    Object().SetActive(true);
    // The state before the match: a win that led to step 5 is drawn at step 4, while a loss leaves
    // the step alone. Hearts go the other way, with one more drawn after a loss.
    Set(track, outcome.Won ? outcome.StepAfter - 1 : outcome.StepAfter);
    _heartsRow->Set(outcome.Won ? outcome.HeartsAfter : outcome.HeartsAfter + 1, _manager->MaxHearts(), false);

    _sequence = Tween::Sequence(this).SetUnscaled().AppendInterval(StepDelay);
    if (!outcome.Won) {
        // Hearts count from 0, so the number left is also the index of the one just lost: with 2
        // left, hearts 0 and 1 stay whole and heart 2 breaks.
        RectTransform* heart = _heartsRow->GetHeartTransform(outcome.HeartsAfter);
        if (!heart) return;
        _sequence.Append(FlyResult(*heart, [this, hearts = outcome.HeartsAfter] { _heartsRow->Set(hearts, _manager->MaxHearts(), true); }));
        return;
    }
    // The checkpoint that was being worked towards before this win. With checkpoints at steps 3
    // and 7, reaching step 3 must fill cell 1; counting from step 3 itself would pick cell 2.
    // Reaching step 5 fills cell 2 to (5 - 3) / (7 - 3) = 0.5.
    const int checkpoint = std::min(track.GetReachedCheckpointCount(outcome.StepAfter - 1) + 1, track.CheckpointCount());
    VictoryPathProgressStep* cell = GetStep(checkpoint);
    if (!cell) return;
    const float fill = track.GetCheckpointProgress(checkpoint, outcome.StepAfter);
    _sequence.Append(FlyResult(RectTransform::Of(cell->Object()), [this, cell = Ref<VictoryPathProgressStep>(cell), fill, checkpoint] {
        if (!cell) return;
        cell->FillTo(fill);
        Tween::PunchScale(cell->Object(), 0.2f, 0.3f, 10, 1).SetUnscaled();
        if (fill < 1) return;
        // Only a full cell moves the ladder on. Storing the delay in _sequence lets Show and
        // OnDestroy cancel it.
        _sequence = Tween::Delay(this, SlideDelay, [this, checkpoint] { SlideTo(checkpoint + 1); }).SetUnscaled();
    }));
}

Tween VictoryPathProgress::FlyResult(RectTransform& target, std::function<void()> onArrival) {
    SceneObject& result = _result->Object();
    const Vec3 scale = *_resultScale;
    return Tween::Custom(this, ResultFlightDuration,
                         [this, &result, target = Ref<RectTransform>(&target), scale]() -> Tween::Applier {
                             const Vec2 start = Vec2(result.LocalPosition());
                             RectTransform* parent = RectTransform::Of(result).ParentRect();
                             // The target may have another parent than the label, so its origin
                             // goes through screen space into the label's parent. Without a target
                             // or parent the label shrinks where it is.
                             const Vec2 end = target && parent ? parent->ScreenToLocal(target->LocalToScreen(Vec2(0))) : start;
                             return [&result, start, end, scale](float progress) {
                                 // InBack dips below 0 at first. The position follows that, so the
                                 // label draws back before it flies, but the scale uses the
                                 // clamped value.
                                 const float p = Clamp01(progress);
                                 result.SetLocalPosition(Vec3(start + (end - start) * progress, 0));
                                 // Shrinks fast at first: 0.55 of the resting scale at p = 0.5,
                                 // and 0.4 at the end.
                                 const float shrink = 1 - 0.6f * (1 - (1 - p) * (1 - p));
                                 result.SetLocalScale(scale * shrink);
                             };
                         })
        .SetEase(Ease::InBack)
        .OnComplete([this, onArrival = std::move(onArrival)] {
            _result->Object().SetActive(false);
            onArrival();
        });
}

void VictoryPathProgress::Set(const VictoryPathTrack& track, int step) {
    const Prefab<VictoryPathLayout> layout = _config->GetLayout(track.Name());
    if (const ChestConfig* chest = layout ? layout->GetCheckpointChest(track.CheckpointCount()).Get() : nullptr) {
        _finalChest->SetSprite(chest->chestIcon);
    }
    // Cells destroyed elsewhere read as null and must go before the loops below dereference them.
    std::erase_if(_steps, [](const auto& cell) { return !cell; });
    while (int(_steps.size()) < track.CheckpointCount()) _steps.emplace_back(&_stepTemplate.Instantiate(&_content->Object()));
    while (int(_steps.size()) > track.CheckpointCount()) {
        _steps.back()->Object().Destroy();
        _steps.pop_back();
    }
    for (int i = 1; i <= int(_steps.size()); ++i) {
        VictoryPathProgressStep& cell = *_steps[i - 1];
        cell.SetNumber(i);
        cell.SetFill(track.GetCheckpointProgress(i, step));
    }
    // After the final chest, the last checkpoint first, so that the first lies at the bottom.
    for (int i = int(_steps.size()); i >= 1; --i) _steps[i - 1]->Object().SetAsLastSibling();
    // Heights and cell positions are read next, by LayOut and SlideOffset, so the new cells and
    // their order must be laid out first.
    _content->RebuildLayout();
    LayOut();
    _slideOffset = SlideOffset(std::min(track.GetReachedCheckpointCount(step) + 1, track.CheckpointCount()));
    ApplySlide(_slideOffset);
}

VictoryPathProgressStep* VictoryPathProgress::GetStep(int checkpoint) const {
    return checkpoint >= 1 && checkpoint <= int(_steps.size()) ? _steps[checkpoint - 1].Get() : nullptr;
}

// The slide that brings a cell down to _slideShortfall above the first cell's place. A cell 300
// above the first gives 280; the first itself gives -20, clamped to 0.
float VictoryPathProgress::SlideOffset(int checkpoint) {
    VictoryPathProgressStep *cell = GetStep(checkpoint), *first = GetStep(1);
    if (!cell || !first) return 0;
    const float y = cell->Object().LocalPosition().y - first->Object().LocalPosition().y - _slideShortfall;
    return std::clamp(y, 0.f, MaxSlide());
}

void VictoryPathProgress::ApplySlide(float offset) {
    _slideOffset = offset;
    _content->SetAnchoredPosition({0, -offset});
}

void VictoryPathProgress::SlideTo(int checkpoint) {
    const float from = _slideOffset;
    // One past the last checkpoint means the top of the ladder, where the final chest is.
    const float to = checkpoint > int(_steps.size()) ? MaxSlide() : SlideOffset(checkpoint);
    _sequence =
        Tween::Value(this, from, to, _slideSeconds, [this](float offset) { ApplySlide(offset); }).SetEase(Ease::InOutSine).SetUnscaled();
}

}  // namespace Kestrane
