/*
 * Keeps two frames of input: `InputFeed` writes into `next`, and `Input` reads from `current`.
 * `BeginFrame` copies the first over the second and then clears what belongs to a single frame, so
 * readers see a steady picture however late in the frame events arrive. Fingers, held keys and the
 * pointer carry on from frame to frame.
 */
#include "Engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "Engine/core/AppOwned.h"

namespace Kestrane {
namespace {

// Counts on `RightMouse` being the last key. A key added behind it would fall outside the bitsets.
constexpr size_t KeyCount = static_cast<size_t>(Key::RightMouse) + 1;

// `fingers`, `held` and `pointer` describe a lasting state, while the other fields gather the
// events of one frame.
struct InputFrame {
    std::vector<Touch> touches;
    std::vector<Touch> fingers;
    std::vector<Keystroke> keystrokes;
    std::bitset<KeyCount> held;
    std::bitset<KeyCount> pressed;
    std::bitset<KeyCount> released;
    Vec2 pointer{0};
    Vec2 wheel{0};
};

struct InputState {
    InputFrame current;
    InputFrame next;
    bool textEntry = false;
};

const InputFrame& Current() { return AppOwned<InputState>().current; }
InputFrame& Next() { return AppOwned<InputState>().next; }
size_t Bit(Key key) { return static_cast<size_t>(key); }

// The pointer leads into the `fingers` vector, so it holds only until a finger is added or
// removed.
Touch* FindFinger(int finger) {
    std::vector<Touch>& fingers = Next().fingers;
    const auto found = std::ranges::find(fingers, finger, &Touch::finger);
    return found == fingers.end() ? nullptr : &*found;
}

void EndFinger(int finger, TouchPhase phase) {
    const Touch* last = FindFinger(finger);
    if (!last) return;
    // Uses the last known position, so it must come before the erase, which leaves `last`
    // dangling.
    Next().touches.push_back({finger, phase, last->position, Vec2(0)});
    std::erase_if(Next().fingers, [finger](const Touch& touch) { return touch.finger == finger; });
}

}  // namespace

std::span<const Touch> Input::Touches() { return Current().touches; }
std::span<const Touch> Input::Fingers() { return Current().fingers; }
Vec2 Input::PointerPosition() { return Current().pointer; }
Vec2 Input::Wheel() { return Current().wheel; }
bool Input::IsHeld(Key key) { return Current().held[Bit(key)]; }
bool Input::WasPressed(Key key) { return Current().pressed[Bit(key)]; }
bool Input::WasReleased(Key key) { return Current().released[Bit(key)]; }
std::span<const Keystroke> Input::Keystrokes() { return Current().keystrokes; }
void Input::SetTextEntry(bool active) { AppOwned<InputState>().textEntry = active; }
bool Input::IsTextEntryActive() { return AppOwned<InputState>().textEntry; }

bool Input::TakePress(Key key) {
    const bool pressed = WasPressed(key);
    // Clears the press in `current` alone. `IsHeld` and the keystrokes still show the key.
    AppOwned<InputState>().current.pressed.reset(Bit(key));
    return pressed;
}

void InputFeed::FingerDown(int finger, Vec2 position) {
    // Keeps one entry for each finger number, which the lookups rely on.
    if (IsFingerDown(finger)) return;
    const Touch touch{finger, TouchPhase::Began, position, Vec2(0)};
    Next().fingers.push_back(touch);
    Next().touches.push_back(touch);
    Next().pointer = position;
}

void InputFeed::FingerMove(int finger, Vec2 position) {
    Touch* last = FindFinger(finger);
    // A move to the same place adds no touch. Otherwise the delta is counted from the previous
    // event: from (10, 10) to (13, 14) it is (3, 4).
    if (!last || last->position == position) return;
    *last = {finger, TouchPhase::Moved, position, position - last->position};
    Next().touches.push_back(*last);
    Next().pointer = position;
}

void InputFeed::FingerUp(int finger) { EndFinger(finger, TouchPhase::Ended); }
bool InputFeed::IsFingerDown(int finger) { return FindFinger(finger) != nullptr; }
void InputFeed::Hover(Vec2 position) { Next().pointer = position; }
void InputFeed::Scroll(Vec2 notches) { Next().wheel += notches; }
void InputFeed::Type(std::string text) { Next().keystrokes.push_back({Key::None, std::move(text)}); }

void InputFeed::KeyDown(Key key) {
    if (key == Key::None) return;
    InputFrame& next = Next();
    // Only the change from up to down counts as a press, while a repeat adds just a keystroke. A
    // key tapped within one frame ends up both pressed and released, and not held.
    if (!next.held[Bit(key)]) next.pressed.set(Bit(key));
    next.held.set(Bit(key));
    next.keystrokes.push_back({key, {}});
}

void InputFeed::KeyUp(Key key) {
    InputFrame& next = Next();
    if (next.held[Bit(key)]) next.released.set(Bit(key));
    next.held.reset(Bit(key));
}

void InputFeed::ReleaseAll() {
    InputFrame& next = Next();
    while (!next.fingers.empty()) EndFinger(next.fingers.front().finger, TouchPhase::Cancelled);
    // Must run before `held` is cleared, or no key would be reported as released.
    next.released |= next.held;
    next.held.reset();
}

void InputFeed::BeginFrame() {
    InputFrame& next = Next();
    // A copy and not a move, because the lasting state has to remain in `next`.
    AppOwned<InputState>().current = next;
    next.touches.clear();
    next.keystrokes.clear();
    next.pressed.reset();
    next.released.reset();
    next.wheel = Vec2(0);
}

}  // namespace Kestrane
