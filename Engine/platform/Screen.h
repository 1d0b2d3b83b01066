#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

/// The area that the game draws on, in pixels from its bottom left corner. With no window open it is a 540 x 1170 phone.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 1170;

    /// The pixels that a notch, rounded corners or a gesture bar take from each edge.
    struct Insets {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        bool operator==(const Insets&) const = default;
    };

    static int Width();
    static int Height();
    static Vec2 Size();
    /// Width over height.
    static float Aspect();
    /// The part of the screen that nothing covers.
    static Rect SafeArea();

    /// Whether anyone will see this frame. The driver plays without drawing; layout, touch and vision passes go on regardless.
    static bool IsShown();
    static void SetShown(bool shown);

    /// The refresh rate of every mode that the display offers, in hertz.
    static const std::vector<double>& RefreshRates();
    /// The most frames a second that the game shows; 0 or less leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Called by the window, or by a test that stands in for one.
    static void Resize(int width, int height);
    static void SetInsets(const Insets& insets);
    static void SetRefreshRates(std::vector<double> hertz);
};

}  // namespace Kestrane
