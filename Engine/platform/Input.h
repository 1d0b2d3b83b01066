#pragma once

#include <span>
#include <string>

#include "Engine/core/Enum.h"
#include "Engine/core/Math.h"

namespace Kestrane {

/// A key, by its place on a US keyboard. A phone's back key arrives as `Escape`.
// clang-format off
KESTRANE_ENUM(Key,
    None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, BackQuote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Keypad5, Keypad8, RightMouse);
// clang-format on

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled,  ///< The system took the finger away (the game lost focus): it ends a drag, and is no click.
};

/// One thing that a finger did. The left mouse button is a finger too.
struct Touch {
    int finger = 0;  ///< The same from `Began` to `Ended` or `Cancelled`; reused afterwards.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< Pixels from the screen's bottom left corner.
    Vec2 delta{0};     ///< Pixels moved since this finger's previous `Touch`.
};

/// Either typed text (UTF-8), or a key press, which repeats while the key is held.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// What the player did since the last frame. It stays the same for the whole frame.
class Input {
public:
    /// This frame's touches in the order they happened; a quick tap begins and ends within one frame.
    static std::span<const Touch> Touches();
    /// The latest touch of every finger that is on the screen, the longest held first.
    static std::span<const Touch> Fingers();
    /// Where the mouse or the latest finger is, in pixels from the bottom left corner.
    static Vec2 PointerPosition();
    /// Wheel notches turned this frame; y is positive away from the player, x to the right.
    static Vec2 Wheel();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    /// `WasPressed` for a modal screen: whoever asks later in the frame no longer sees the press.
    static bool TakePress(Key key);
    static bool WasReleased(Key key);
    /// This frame's text and key presses in the order they happened, for editing text.
    static std::span<const Keystroke> Keystrokes();

    /// Asks for the on-screen keyboard, where there is one. A real keyboard delivers text only while this is on.
    static void SetTextEntry(bool active);
    static bool IsTextEntryActive();
};

/// Where input comes from: the window, the driver or a test. What is fed here shows in `Input` from the next frame on.
/// Calls that make no sense (lifting a finger that is not down) are ignored.
class InputFeed {
public:
    static void FingerDown(int finger, Vec2 position);
    static void FingerMove(int finger, Vec2 position);
    static void FingerUp(int finger);
    static bool IsFingerDown(int finger);
    /// The mouse moved with no button held.
    static void Hover(Vec2 position);
    static void Scroll(Vec2 notches);
    /// Pressing a key that is held already repeats its keystroke.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string text);
    /// Cancels every finger and releases every key.
    static void ReleaseAll();

    /// Makes what was fed the new frame's input. Called once at the start of each frame.
    static void BeginFrame();
};

}  // namespace Kestrane
