/*
 * Counts the fingers on a control and notes when the first lands and the last lifts. Squash works
 * out the scale from that time alone, so no update has to run, and Decorate applies it to the
 * paint state along with the grey. A click reaches OnTap only while the control is interactable.
 */
#include "Engine/ui/Selectable.h"

#include "Engine/core/Ease.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Painter.h"

namespace Kestrane {
namespace {

struct TapEvents {
    Event<Selectable&> onAnyTap;
};

}  // namespace

Event<Selectable&>& Selectable::OnAnyTap() { return AppOwned<TapEvents>().onAnyTap; }

void Selectable::Describe(Fields& fields) {
    fields("interactable", _interactable)("pressedScale", _press.scale)("disabledTone", _disabledTone)("touchPadding", _touchPadding);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A press that is refused is not counted, so OnPointerUp has to cope with a count of zero.
    // Further fingers do not restart the squash.
    if (IsInteractable() && _fingers++ == 0) _changedAt = Time::UnscaledNow();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    if (_fingers > 0 && --_fingers == 0) _changedAt = Time::UnscaledNow();
}

void Selectable::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    OnAnyTap()(*this);
    OnTap();
}

void Selectable::OnDisable() {
    _fingers = 0;
    // An endless time since the change makes Squash return 1 at once, with no release played on
    // the next enable.
    _changedAt = -Infinity;
}

float Selectable::Squash() const {
    const float elapsed = Time::UnscaledNow() - _changedAt;
    if (IsPressed()) return Lerp(1.0f, _press.scale, elapsed / _press.pressSeconds);
    return elapsed >= _press.releaseSeconds
               ? 1
               : LerpUnclamped(_press.scale, 1.0f, Evaluate(Ease::OutBack, elapsed / _press.releaseSeconds, 3));
}

void Selectable::Decorate(PaintState& state) {
    if (!_interactable) state.grey = std::max(state.grey, _disabledTone);
    const float squash = Squash();
    if (squash == 1) return;
    const Vec3 center = Object().TransformPoint({Rectangle().LaidOutRect().Center(), 0});
    // Scales about the centre: at 0.92 a centre at 100 lands on 8 + 92, which is 100 again.
    state.worldToClip *= Trs(center * (1 - squash), {}, Vec3(squash));
    state.toClip = state.worldToClip * Object().WorldMatrix();
}

}  // namespace Kestrane
