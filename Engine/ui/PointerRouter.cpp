/*
 * Turns touches into calls on handlers. A finger's first touch searches the canvases from front to
 * back and fixes two targets in its Press, the nearest pointer handler and the nearest drag
 * handler, and later touches go to those wherever the finger is. Enough travel turns the press
 * into a drag, which can pass to an ancestor and take the press from the pointer handler. The
 * Press is dropped once the touch ends. Wheel turns keep no state and are searched for afresh.
 */
#include "Engine/ui/PointerRouter.h"

#include "Engine/platform/Input.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Pointer.h"
#include "Engine/ui/draw/CanvasRenderer.h"

namespace Kestrane::PointerRouter {
namespace {

/// One finger, from down to up.
struct Press {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragTarget;
    bool dragging = false;
};

struct State {
    std::map<int, Press> presses;
    Event<SceneObject*> onAnyPress;
};

// Disabled components do not count, so an object whose handlers are all disabled is passed over
// for its ancestors. A null object gives an empty list, which lets callers send to a target that
// is gone.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        if (auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr)
            handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const SceneObject* object, void (Handler::*method)(Parameter), const Argument& argument) {
    for (Handler* handler : HandlersOn<Handler>(object)) Guarded([&] { (handler->*method)(argument); });
}

bool IsHit(RectTransform& rectangle, Vec2 screen) {
    const auto handlers = HandlersOn<IPointerHandler>(&rectangle.Object());
    // An object with drag handlers alone is hit on its bare rectangle, because only pointer
    // handlers have padding.
    if (handlers.empty()) return TakesTouches(rectangle.Object()) && rectangle.ContainsScreenPoint(screen);
    return std::ranges::any_of(handlers, [&](auto* handler) { return rectangle.ContainsScreenPoint(screen, handler->TouchPadding()); });
}

SceneObject* HitInBranch(RectTransform& rectangle, Vec2 screen) {
    // What has just closed itself must not take a second tap in the same frame.
    if (rectangle.Object().IsDestroyPending()) return nullptr;
    // One enabled part that refuses the point closes the whole branch, children included.
    for (const Ref<UIComponent>& part : rectangle.Parts()) {
        if (part->IsEnabled() && !part->AdmitsTouch(screen)) return nullptr;
    }
    // Children come before the object itself and the last child first, as the later ones lie in
    // front. They are tried even when the point is outside this rectangle.
    for (int i = rectangle.Object().ChildCount() - 1; i >= 0; --i) {
        RectTransform* child = CanvasRenderer::BranchAt(rectangle, i);
        if (SceneObject* hit = child ? HitInBranch(*child, screen) : nullptr) return hit;
    }
    return IsHit(rectangle, screen) ? &rectangle.Object() : nullptr;
}

// The search starts at the canvas's own rectangle, so whatever switches touches off above a nested
// canvas has to be looked for here.
bool AncestorsTakeTouches(const Canvas& canvas) {
    for (const SceneObject* object = canvas.Object().Parent(); object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (object->IsDestroyPending() || (group && group->IsEnabled() && !group->TakesTouches())) return false;
    }
    return true;
}

void Begin(Press& press) {
    SceneObject* hit = HitTest(press.event.position);
    // Both targets are fixed before anyone is told, so a listener that rearranges the screen does
    // not redirect the press.
    press.pressed = NearestWith<IPointerHandler>(hit);
    press.dragTarget = NearestWith<IDragHandler>(hit);
    OnAnyPress()(hit);
    Send(press.pressed.Get(), &IPointerHandler::OnPointerDown, press.event);
    Send(press.dragTarget.Get(), &IDragHandler::OnDragPossible, press.event);
}

/// The nearest object that wants a drag in that direction, or else `nearest` all the same.
SceneObject* DragTargetFor(SceneObject* nearest, Vec2 direction) {
    const auto wants = [direction](const IDragHandler* handler) { return handler->WantsDrag(direction); };
    for (SceneObject* object = nearest; object; object = NearestWith<IDragHandler>(object->Parent())) {
        if (std::ranges::all_of(HandlersOn<IDragHandler>(object), wants)) return object;
    }
    return nearest;
}

void TryBeginDrag(Press& press) {
    // Measured from where the finger came down, in canvas units: at a scale factor of 2, 48 pixels
    // make 24 units and just reach the default threshold. Without a drag target there is no
    // handler to satisfy, so the finger never drags.
    const Vec2 travel = (press.event.position - press.event.pressPosition) / Canvas::ScaleFactor();
    const auto farEnough = [travel](const IDragHandler* handler) { return glm::length(travel) >= handler->DragThreshold(); };
    if (!std::ranges::any_of(HandlersOn<IDragHandler>(press.dragTarget.Get()), farEnough)) return;
    press.dragging = true;
    press.dragTarget = DragTargetFor(press.dragTarget.Get(), travel);
    Send(press.dragTarget.Get(), &IDragHandler::OnBeginDrag, press.event);
    // A pressed object other than the drag's target is released now and forgotten, so End does not
    // release it twice. One that is both keeps its press until the end but gets no click.
    if (press.pressed != press.dragTarget) Send(std::exchange(press.pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, press.event);
}

void Move(Press& press) {
    if (!press.dragging) TryBeginDrag(press);
    if (press.dragging) Send(press.dragTarget.Get(), &IDragHandler::OnDrag, press.event);
}

void End(const Press& press, bool lifted) {
    // Decided before OnPointerUp goes out, since its handler may move or hide the object and so
    // change what is hit.
    const bool clicks = lifted && !press.dragging && press.pressed == NearestWith<IPointerHandler>(HitTest(press.event.position));
    Send(press.pressed.Get(), &IPointerHandler::OnPointerUp, press.event);
    if (clicks) Send(press.pressed.Get(), &IPointerHandler::OnPointerClick, press.event);
    if (press.dragging) Send(press.dragTarget.Get(), &IDragHandler::OnEndDrag, press.event);
}

void Route(const Touch& touch) {
    std::map<int, Press>& presses = AppOwned<State>().presses;
    Press& press = presses[touch.finger];
    // The press position is set when the finger comes down and carried over by later touches.
    press.event = {touch.finger, touch.position, touch.delta,
                   touch.phase == TouchPhase::Began ? touch.position : press.event.pressPosition};
    if (touch.phase == TouchPhase::Began) return Begin(press);
    if (touch.phase == TouchPhase::Moved) return Move(press);
    End(press, touch.phase == TouchPhase::Ended);
    presses.erase(touch.finger);
}

}  // namespace

bool TakesTouches(const SceneObject& object) {
    return !HandlersOn<IPointerHandler>(&object).empty() || !HandlersOn<IDragHandler>(&object).empty();
}

SceneObject* HitTest(Vec2 screen) {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    for (Canvas* canvas : canvases | std::views::reverse) {
        if (!canvas->TakesTouches() || !AncestorsTakeTouches(*canvas)) continue;
        if (SceneObject* hit = HitInBranch(canvas->Rectangle(), screen)) return hit;
    }
    return nullptr;
}

Event<SceneObject*>& OnAnyPress() { return AppOwned<State>().onAnyPress; }

void Dispatch() {
    for (const Touch& touch : Input::Touches()) Route(touch);
    if (Input::Wheel() != Vec2(0))
        Send(NearestWith<IWheelHandler>(HitTest(Input::PointerPosition())), &IWheelHandler::OnWheel, Input::Wheel());
}

}  // namespace Kestrane::PointerRouter
