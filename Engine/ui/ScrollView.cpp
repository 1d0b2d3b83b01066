/*
 * Turns drags, flings and wheel notches into the content's anchored position, with the limits
 * worked out afresh by Range at each use. While a pointer holds the view, OnDrag places the
 * content and LateUpdate measures its speed. After the release LateUpdate hands that speed to
 * Coast, which slows it down or springs back from beyond an end. A position that differs from the
 * last frame's, whoever moved it, raises OnScrolled.
 */
#include "Engine/ui/ScrollView.h"

#include "Engine/ui/Masks.h"

namespace Kestrane {
namespace {

constexpr float RestingSpeed = 4;        ///< Canvas units a second.
constexpr float VelocitySmoothing = 20;  ///< Per second: how quickly the fling speed follows the finger.

/// How far the content follows a pull beyond its end: about half at first, and never a whole view.
Vec2 RubberBand(Vec2 pull, Vec2 view) { return pull * 0.55f / (1.0f + glm::abs(pull) * 0.55f / glm::max(view, 1.0f)); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content)("horizontal", _horizontal)("vertical", _vertical)("elastic", _elastic);
    fields("springSeconds", _springSeconds)("deceleration", _deceleration)("wheelStep", _wheelStep);
    fields("OnDragStarted", OnDragStarted)("OnScrolled", OnScrolled);
}

void ScrollView::OnCreate() { Object().GetOrAddComponent<RectMask>(); }

void ScrollView::OnDisable() {
    _pointer.reset();
    StopMovement();
}

RectTransform& ScrollView::Content() {
    if (!_content && Object().ChildCount() > 0) _content = &RectTransform::Of(Object().Child(0));
    return *_content;
}

/// The anchored positions at which the content covers the view. Content that is smaller rests by its pivot.
Rect ScrollView::Range() {
    const Rect view = Viewport().LocalRect();
    const Vec2 scale = Content().Object().LocalScale();
    const Vec2 size = Content().Size() * scale;
    // The room that smaller content leaves counts as part of it, so both limits coincide: a height
    // of 300 in a view of 400 with a pivot of 1 rests at the top.
    const Vec2 spare = glm::max(view.Size() - size, 0.0f);
    const Vec2 lowEdge = Vec2(Content().Object().LocalPosition()) - (size + spare) * Content().Pivot();
    const Vec2 highest = Content().AnchoredPosition() + view.Min() - lowEdge;
    return Rect::FromMinMax(highest - glm::max(size - view.Size(), 0.0f), highest);
}

Vec2 ScrollView::Clamped(Vec2 position) {
    const Rect range = Range();
    return glm::mix(position, glm::clamp(position, range.Min(), range.Max()), glm::bvec2(_horizontal, _vertical));
}

Vec2 ScrollView::NormalizedPosition() {
    const Rect range = Range();
    // An axis with no room to scroll reports left or top, not a division by zero. With 600 units
    // of range, 150 below the highest position gives 0.25.
    return glm::mix(Vec2(0, 1), (range.Max() - Content().AnchoredPosition()) / range.Size(), glm::greaterThan(range.Size(), Vec2(0.01f)));
}

void ScrollView::SetNormalized(int axis, float normalized) {
    Content().RebuildLayout();
    const Rect range = Range();
    Vec2 position = Content().AnchoredPosition();
    position[axis] = range.Max()[axis] - normalized * range.Size()[axis];
    Content().SetAnchoredPosition(position);
    _velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_pointer) return;
    _pointer = event.pointerId;
    // Taken from where the finger was before this event, so the first step is not lost. On a
    // locked axis the grip is simply the content's own position.
    _grip = Content().AnchoredPosition() - Viewport().ScreenToLocal(event.position - event.delta) * Axes();
    OnDragStarted();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_pointer != event.pointerId) return;
    const Vec2 wanted = _grip + Viewport().ScreenToLocal(event.position) * Axes();
    const Vec2 inside = Clamped(wanted);
    // The pull is measured from the grip each time, so the resistance does not add up. 100 units
    // beyond the end of a view of 400 show as 55 / 1.1375, about 48.
    Content().SetAnchoredPosition(_elastic ? inside + RubberBand(wanted - inside, Viewport().Size()) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_pointer == event.pointerId) _pointer.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    StopMovement();
    const Vec2 step = _vertical ? -notches : Vec2(notches.y - notches.x, 0);
    Content().SetAnchoredPosition(Clamped(Content().AnchoredPosition() + step * Axes() * _wheelStep));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0 || Object().ChildCount() == 0) return;
    if (_pointer) {
        // At 60 frames a second the new speed counts for a third, so one uneven frame before the
        // release does not decide the fling.
        _velocity = Lerp(_velocity, (Content().AnchoredPosition() - _lastPosition) / seconds, seconds * VelocitySmoothing);
    } else {
        Coast(seconds);
    }
    if (std::exchange(_lastPosition, Content().AnchoredPosition()) != Content().AnchoredPosition()) OnScrolled();
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Content().AnchoredPosition();
    const Vec2 inside = Clamped(position);
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (_elastic && std::abs(inside[axis] - position[axis]) > 0.1f) {
            position[axis] = SmoothDamp(position[axis], inside[axis], speed, _springSeconds, seconds);
            continue;
        }
        // The power makes the loss independent of the frame rate: at 0.135, 1000 units a second
        // become 135 after one second.
        speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(_deceleration, seconds);
        position[axis] += speed * seconds;
    }
    if (!_elastic) position = Clamped(position);
    if (position != Content().AnchoredPosition()) Content().SetAnchoredPosition(position);
}

}  // namespace Kestrane
