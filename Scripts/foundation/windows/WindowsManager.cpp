/*
 * Scales and slides a window along with its fade, and lists the open windows in the order they
 * were turned on. Switching a window calls Add or Remove through its hooks. Escape goes from the
 * listener's Update through its event to CloseLastWindow, whose TurnOff leads back to Remove.
 */
#include "Scripts/foundation/windows/WindowsManager.h"

#include "Engine/platform/Input.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/RectTransform.h"

namespace Kestrane {
namespace {

struct OpenedWindows : Tracked {
    std::vector<Ref<Panels::Window>> windows;  ///< The latest last.

    OpenedWindows() {
        auto& listener = SceneObject::Create("windows_manager_listener", &Scenes::Persistent()).AddComponent<WindowsManagerListener>();
        listener.OnEscapePressedEvent.Subscribe(this, &WindowsManager::CloseLastWindow);
    }
};

}  // namespace

void Panels::Window::Describe(Fields& fields) {
    Fade::Describe(fields);
    fields("m_closeOnBackPressed", _closeOnBackPressed)("m_scale", _scale)("m_differentScaleOnClosing", _differentScaleOnClosing);
    fields("m_closedScaleRatio", _closedScaleRatio)("m_closingScaleRatio", _closingScaleRatio);
    fields("m_shift", _shift)("m_differentShiftOnClosing", _differentShiftOnClosing)("m_closedShift", _closedShift);
}

void Panels::Window::DescribeActions(Actions& actions) {
    Fade::DescribeActions(actions);
    actions("HideBack", this, &Window::HideBack);
}

void Panels::Window::OnTurnOn() { WindowsManager::Add(*this); }

void Panels::Window::OnTurnOff() { WindowsManager::Remove(*this); }

void Panels::Window::OnTimeUpdate(float alpha) {
    RectTransform& rect = RectTransform::Of(Object());
    // Taken once, before the first change below, as every later frame is computed from it and not
    // from the frame before.
    if (!_base) _base = {Object().LocalScale(), rect.AnchoredPosition()};
    if (_scale) {
        const Vec2 ratio = _differentScaleOnClosing && !IsShowed() ? _closingScaleRatio : _closedScaleRatio;
        // With a ratio of 0.8 and alpha 0.5, x and y stand at 0.9 of their resting scale.
        Object().SetLocalScale(Lerp(_base->scale * Vec3{ratio, 0}, _base->scale, alpha));
    }
    if (_shift) {
        const Vec2 shift = _differentShiftOnClosing && !IsShowed() ? -_closedShift : _closedShift;
        rect.SetAnchoredPosition(Lerp(_base->position + shift, _base->position, alpha));
    }
    // Comes last because it may deactivate the object at alpha 0, when scale and position should
    // already be final.
    Fade::OnTimeUpdate(alpha);
}

void WindowsManager::Add(Panels::Window& window) { AppOwned<OpenedWindows>().windows.push_back(&window); }

void WindowsManager::Remove(Panels::Window& window) { std::erase(AppOwned<OpenedWindows>().windows, &window); }

void WindowsManager::CloseLastWindow() {
    auto& windows = AppOwned<OpenedWindows>().windows;
    // Drops references that have become null, so that back() below is a window that can be called.
    std::erase(windows, nullptr);
    // TurnOff erases the window from this same list, so back() means another window afterwards.
    if (!windows.empty() && windows.back()->CloseOnBackPressed()) windows.back()->TurnOff(false);
}

void WindowsManagerListener::Update() {
    if (Input::WasPressed(Key::Escape)) OnEscapePressedEvent();
}

}  // namespace Kestrane
