#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

/// Hands the turn over behind the screen wipe.
class TurnPass {
public:
    explicit TurnPass(const Component& host) : _host(host) {}

    /// Replaces a pending pass: after `delay` scaled seconds the wipe closes, `changeTurn` runs, and the wipe opens.
    void Start(float delay, Tween::Callback changeTurn);
    /// Opens the wipe if the pass had closed it.
    void Stop();

private:
    void SetWipeClosed(bool closed);

    const Component& _host;
    Tween _transitionSequence;
    bool _wipeClosed = false;
};

}  // namespace Kestrane
