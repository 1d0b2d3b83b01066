/*
 * Draws hearts, rows of hearts and checkpoint cells from the values that their owners pass in. A
 * row creates or destroys hearts to match the maximum and tells each whether it is broken; a cell
 * shows its fill by moving two anchored rectangles, at once or through a tween.
 */
#include "Scripts/home/victory_path/VictoryPathWidgets.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Random.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

// A heart

void VictoryPathHeart::Describe(Fields& fields) {
    fields("animator", _animator)("rays", _rays)("showRays", _showRays)("breakSound", _breakSound);
}

void VictoryPathHeart::OnCreate() { UpdateRays(); }

void VictoryPathHeart::OnEnable() {
    // Starts at the end of the state, so that a heart already broken does not break again on
    // screen.
    if (_broken && _animator) _animator->Play("Break", 1);
}

void VictoryPathHeart::SetBroken(bool broken, bool animated) {
    // A row passes its state to every heart on each call; this keeps unchanged hearts from
    // replaying their animation or sound.
    if (broken == _broken) return;
    _broken = broken;
    UpdateRays();
    if (!_animator) return;
    _animator->SetEnabled(true);
    _animator->SetBool("Broken", broken);
    if (animated) {
        if (broken) PlaySound(_breakSound);
        _animator->Play(broken ? "Break" : "Mend");
    } else {
        _animator->Play(broken ? "Break" : "Mend", 1);
        // Applies the end pose now instead of at the animator's next update.
        _animator->Evaluate();
    }
}

void VictoryPathHeart::SetShowRays(bool value) {
    _showRays = value;
    UpdateRays();
}

void VictoryPathHeart::UpdateRays() {
    if (_rays) _rays->SetActive(_showRays && !_broken);
}

// A row of hearts

void VictoryPathHeartsRow::Describe(Fields& fields) {
    fields("hearts", _hearts)("heartTemplate", _heartTemplate)("heartScale", _heartScale);
}

void VictoryPathHeartsRow::Set(int filled, int max, bool animated) {
    std::erase_if(_hearts, [](const Ref<VictoryPathHeart>& heart) { return !heart; });
    // Without a template the row cannot grow, and the loop must still end.
    while (int(_hearts.size()) < max && _heartTemplate) {
        VictoryPathHeart& heart = _heartTemplate.Instantiate(&Object());
        heart.Object().SetLocalScale(_heartScale);
        _hearts.emplace_back(&heart);
    }
    while (int(_hearts.size()) > std::max(max, 0)) {
        _hearts.back()->Object().Destroy();
        _hearts.pop_back();
    }
    for (int i = 0; i < int(_hearts.size()); ++i) _hearts[i]->SetBroken(i >= filled, animated);
}

RectTransform* VictoryPathHeartsRow::GetHeartTransform(int index) const {
    if (index < 0 || index >= int(_hearts.size()) || !_hearts[index]) return nullptr;
    return &RectTransform::Of(_hearts[index]->Object());
}

// A checkpoint's cell

void VictoryPathProgressStep::Describe(Fields& fields) { fields("numberLabel", _numberLabel)("fillMask", _fillMask)("fill", _fill); }

void VictoryPathProgressStep::SetNumber(int number) {
    if (_numberLabel) _numberLabel->SetText(std::to_string(number));
}

void VictoryPathProgressStep::SetFill(float amount) {
    _fillTween.Kill();
    ApplyFill(amount);
}

void VictoryPathProgressStep::FillTo(float amount) {
    // A fill still running would otherwise overwrite the new amount.
    _fillTween.Kill();
    _fillTween = Tween::To(
                     this, [this] { return _amount; }, [this](float value) { ApplyFill(value); }, Clamp01(amount), FillSeconds)
                     .SetUnscaled();
}

// At 0.25 the mask spans -0.75 to 0.25 of its parent's height and the fill 0.75 to 1.75. When the
// fill lies inside the mask the two shifts cancel, so the artwork stays still while the mask's top
// edge rises.
void VictoryPathProgressStep::ApplyFill(float amount) {
    _amount = Clamp01(amount);
    if (_fillMask) _fillMask->SetAnchors({0, _amount - 1}, {1, _amount});
    if (_fill) _fill->SetAnchors({0, 1 - _amount}, {1, 2 - _amount});
}

// Decorations

void RandomAnimationStart::OnEnable() {
    Animator* animator = Object().GetComponent<Animator>();
    if (!animator || !animator->Graph()) return;
    // Each layer replays the state it is already in, from its own random point.
    for (int layer = 0; layer < animator->LayerCount(); ++layer) animator->Play(animator->CurrentState(layer), Random::Value());
}

}  // namespace Kestrane
