#pragma once

#include <chrono>

namespace Kestrane {

/// Paces a loop to a frame rate by sleeping, without drift, and without rushing to catch up after a slow frame.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due; 0 frames a second or less never sleeps.
    void Wait(int framesPerSecond);
    /// When the next frame is due, if this one ended at `now`.
    Clock::time_point Schedule(int framesPerSecond, Clock::time_point now);

private:
    Clock::time_point _due;
};

}  // namespace Kestrane
