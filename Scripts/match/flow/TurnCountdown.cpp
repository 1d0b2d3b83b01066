/*
 * Runs a countdown as a routine on the host and tells a view about it frame by frame. Start goes
 * through Stop, so an earlier view is closed before the next one begins.
 */
#include "Scripts/match/flow/TurnCountdown.h"

namespace Kestrane {

void TurnCountdown::Start(int seconds, CountdownEvent& view, std::function<void()> onEnd) {
    Stop();
    if (seconds <= 0) return view(0, 0, CountdownState::disabled);
    _view = &view;
    _counting = _host.StartRoutine(Count(seconds, std::move(onEnd)));
}

void TurnCountdown::Stop() {
    _counting.Stop();
    if (CountdownEvent* view = std::exchange(_view, nullptr)) (*view)(0, 0, CountdownState::disabled);
}

Routine TurnCountdown::Count(int seconds, std::function<void()> onEnd) {
    using enum CountdownState;
    const CountdownEvent& view = *_view;
    view(seconds, 1, start | roundTick);
    for (float fraction = 1; seconds > 0;) {
        co_await NextFrame{};
        const int before = seconds;
        // A long frame can use up several seconds: 5 seconds at fraction 0.2, less 1.5, become 3
        // at 0.7.
        for (fraction -= Time::Delta(); fraction <= 0 && seconds > 0; fraction += 1) --seconds;
        if (seconds > 0) view(seconds, Clamp01(fraction), seconds < before ? roundTick : none);
    }
    // Cleared first, so that a Start from within onEnd does not tell this finished view
    // `disabled`.
    _view = nullptr;
    view(0, 0, roundTick | end);
    onEnd();
}

}  // namespace Kestrane
