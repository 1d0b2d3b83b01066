/*
 * Counts each due time from the last one, not from when the sleep ended.
 */
#include "Engine/platform/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace Kestrane {

void FrameLimiter::Wait(int framesPerSecond) { std::this_thread::sleep_until(Schedule(framesPerSecond, Clock::now())); }

FrameLimiter::Clock::time_point FrameLimiter::Schedule(int framesPerSecond, Clock::time_point now) {
    const Clock::duration period = framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond : Clock::duration(0);
    // At 50 frames a second and last due at 100 ms, a frame ending at 110 is due at 120, but one
    // ending at 150 is due at once.
    _due = std::max(_due + period, now);
    return _due;
}

}  // namespace Kestrane
