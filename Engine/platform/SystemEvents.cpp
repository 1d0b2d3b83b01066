/*
 * Drains SDL's event queue into the game and carries out the requests that the game raises through
 * Device. Each Pump first brings SDL's text entry into line with Input, sleeps if the game is
 * paused, then sends the queued events one by one through Handle, which leaves windows, touches
 * and mouse buttons to their own handlers. Mouse and touches share one set of finger numbers.
 * Their positions are scaled by the size that Screen holds, so PublishSize has to run before the
 * first of them, and the constructor sees to that.
 */
#include "Engine/platform/SystemEvents.h"

#include <fmt/format.h>

#include "Engine/core/Log.h"
#include "Engine/platform/Input.h"
#include "Engine/platform/Screen.h"

namespace Kestrane {
namespace {

/// Real fingers are numbered from 1 up.
constexpr int MouseFinger = 0;

// Holds only while Key lists its letters, Digit1 to Digit9 and F1 to F12 in unbroken runs, as SDL
// does: the scancode of C is two past that of A, so C becomes Key::A plus 2.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        // SDL numbers 0 after 9, so it lies outside the run from 1 to 9.
        case SDL_SCANCODE_0: return Key::Digit0;
        // Android's back button, which arrives as a key because StartVideo traps it.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_KP_5: return Key::Keypad5;
        case SDL_SCANCODE_KP_8: return Key::Keypad8;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        // Other keys match when SDL's name for them is also the name of a Key, and become None
        // otherwise. Names with a space, such as Left Shift, can never match, hence the cases
        // above.
        default: return ParseEnum<Key>(SDL_GetScancodeName(code)).value_or(Key::None);
    }
}

SDL_Haptic* OpenMotor() {
    // A device without haptics is no error: the motor stays null and Vibrate does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    if (motor) SDL_HapticRumbleInit(motor);
    return motor;
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("[Device] Cannot open {}: {}", url, SDL_GetError()));
}

void SyncTextEntry() {
    const bool wanted = Input::IsTextEntryActive();
    // Acts only on a change, as starting text input can raise the on-screen keyboard.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

SystemEvents::SystemEvents(SDL_Window& window) : _window(window), _motor(OpenMotor(), SDL_HapticClose) {
    Device::OnVibrate().Subscribe(this, &SystemEvents::Vibrate);
    Device::OnOpenUrl().Subscribe(this, OpenInBrowser);
    PublishSize();
}

void SystemEvents::Pump() {
    SyncTextEntry();
    // Given null, SDL_WaitEvent leaves the event in the queue, so the loop below still handles the
    // one that ends the sleep.
    if (Device::IsPaused()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void SystemEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Device::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return Device::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Device::SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION:
            InputFeed::Hover(ToScreen(event.motion.x, event.motion.y));
            return InputFeed::FingerMove(MouseFinger, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return InputFeed::KeyDown(ToKey(event.key.keysym.scancode));
        case SDL_KEYUP: return InputFeed::KeyUp(ToKey(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        default: return;
    }
}

void SystemEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return PublishSize();
        case SDL_WINDOWEVENT_FOCUS_LOST: return Device::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Device::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Device::SetPaused(false);
        // Gaining focus also ends a pause, though losing it does not begin one.
        case SDL_WINDOWEVENT_FOCUS_GAINED: Device::SetPaused(false); return Device::SetFocus(true);
        default: return;
    }
}

void SystemEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives touches as fractions from the top left: (0.5, 0.25) on a 540 x 1170 screen becomes
    // (270, 877.5).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest free number: with 1 and 2 down and 1 lifted, the next touch is 1 again.
        int finger = MouseFinger + 1;
        while (InputFeed::IsFingerDown(finger)) ++finger;
        // InputFeed may have let go of this number without a lift from SDL. The old identifier
        // must go, or its later events would move or lift the new finger.
        std::erase_if(_fingers, [finger](const auto& cancelled) { return cancelled.second == finger; });
        _fingers[event.fingerId] = finger;
        return InputFeed::FingerDown(finger, position);
    }
    const auto found = _fingers.find(event.fingerId);
    if (found == _fingers.end()) return;
    // A lift also carries a position, so the finger moves there before it goes up.
    InputFeed::FingerMove(found->second, position);
    if (event.type != SDL_FINGERUP) return;
    InputFeed::FingerUp(found->second);
    _fingers.erase(found);
}

void SystemEvents::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_RIGHT) (event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::RightMouse);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        InputFeed::FingerDown(MouseFinger, ToScreen(event.x, event.y));
    } else {
        InputFeed::FingerUp(MouseFinger);
    }
}

void SystemEvents::PublishSize() {
    int width = 0;
    int height = 0;
    // Pixels, which on a high-density display outnumber the points that SDL_GetWindowSize gives.
    SDL_GL_GetDrawableSize(&_window, &width, &height);
    Screen::Resize(width, height);
}

Vec2 SystemEvents::ToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&_window, &width, &height);
    // In a window of 400 x 800 points with 800 x 1600 pixels, (100, 200) flips to (100, 600) and
    // scales to (200, 1200).
    return Vec2(x, height - y) * Screen::Size() / Vec2(width, height);
}

void SystemEvents::Vibrate(HapticEffect effect) {
    if (!_motor) return;
    const auto pulse = [this](float strength, Uint32 milliseconds) { SDL_HapticRumblePlay(_motor.get(), strength, milliseconds); };
    switch (effect) {
        case HapticEffect::TextHandleMove: return pulse(0.3f, 10);
        case HapticEffect::VirtualKey: return pulse(0.6f, 20);
        case HapticEffect::LongPress: return pulse(1.0f, 40);
    }
}

}  // namespace Kestrane
