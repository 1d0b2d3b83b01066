#pragma once

#include <cstdint>

#include "Engine/core/AppOwned.h"

namespace Kestrane {

/// Game time, in seconds. It moves only when the application runs a frame, so a fixed-step run repeats exactly.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;  ///< Scaled seconds between physics steps.
    static constexpr float MaxDelta = 0.1f;     ///< A longer frame counts as this long, except in real time.

    /// Scaled length of this frame; `FixedDelta` inside a physics step.
    static float Delta() { return Get().inFixedStep ? FixedDelta : Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    static float Now() { return float(Get().now); }  ///< Scaled, since launch.
    static float UnscaledNow() { return float(Get().unscaledNow); }
    static double RealNow() { return Get().realNow; }  ///< Since launch, long frames counted in full.
    static int64_t Frame() { return Get().frame; }
    /// How far this frame lies between the last physics step and the next, in 0..1.
    static float FixedFraction() { return float(Get().unstepped / FixedDelta); }

    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale > 0 ? scale : 0; }  ///< Takes effect next frame.

private:
    friend class Application;

    struct State {
        double now = 0, unscaledNow = 0, realNow = 0;
        double unstepped = 0;  ///< Scaled time that physics has yet to simulate.
        float delta = 0, unscaledDelta = 0, scale = 1;
        int64_t frame = 0;
        bool inFixedStep = false;
    };

    static State& Get() { return AppOwned<State>(); }
};

}  // namespace Kestrane
