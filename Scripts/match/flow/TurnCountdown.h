#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

KESTRANE_FLAGS(CountdownState, none = 0, start = 1, roundTick = 2, end = 4, disabled = 5);

/// Whole seconds left, the fraction left of the current one, and the phase.
using CountdownEvent = Event<int, float, CountdownState>;

/// The one countdown of a match: a lead-in or the shot clock. It runs in scaled time.
class TurnCountdown {
public:
    explicit TurnCountdown(Component& host) : _host(host) {}

    /// Replaces the running one. With no seconds to count, the view is told `disabled` and `onEnd` is never called.
    void Start(int seconds, CountdownEvent& view, std::function<void()> onEnd);
    /// A countdown that is cut short tells its view `disabled`.
    void Stop();

private:
    Routine Count(int seconds, std::function<void()> onEnd);

    Component& _host;
    CountdownEvent* _view = nullptr;  ///< While it counts.
    RoutineHandle _counting;
};

}  // namespace Kestrane
