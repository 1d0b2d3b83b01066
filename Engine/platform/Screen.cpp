/*
 * Holds the screen's size, insets, refresh rates and frame rate target as plain values that other
 * code sets and reads. Nothing here talks to a window: the setters only record what they are
 * given, and sizes and the safe area are worked out from that on each call.
 */
#include "Engine/platform/Screen.h"

#include <algorithm>

#include "Engine/core/AppOwned.h"

namespace Kestrane {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    Screen::Insets insets;
    // Starts with one rate, so the list has an entry before `SetRefreshRates` is first called.
    std::vector<double> refreshRates{60};
    int targetFrameRate = 0;
    bool shown = true;
};

ScreenState& State() { return AppOwned<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vec2 Screen::Size() { return Vec2(Width(), Height()); }
// The height is at least 1 after any `Resize`, so this does not divide by zero.
float Screen::Aspect() { return Size().x / Size().y; }
bool Screen::IsShown() { return State().shown; }
void Screen::SetShown(bool shown) { State().shown = shown; }
const std::vector<double>& Screen::RefreshRates() { return State().refreshRates; }
int Screen::TargetFrameRate() { return State().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
void Screen::SetRefreshRates(std::vector<double> hertz) { State().refreshRates = std::move(hertz); }

Rect Screen::SafeArea() {
    const Insets& insets = State().insets;
    // The origin is at the bottom left, so the left and bottom insets move the corner, and all
    // four shrink the size. A 1000 by 2000 screen with 100 at the top and 50 at the bottom gives a
    // corner of (0, 50) and a size of 1000 by 1850.
    const Vec2 corner(insets.left, insets.bottom);
    const Vec2 size = Size() - corner - Vec2(insets.right, insets.top);
    return Rect{corner.x, corner.y, size.x, size.y};
}

void Screen::Resize(int width, int height) {
    // A window reported as 0 by 0 counts as 1 by 1.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetInsets(const Insets& insets) { State().insets = insets; }

}  // namespace Kestrane
