#pragma once

#include "Engine/core/DateTime.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

/// The time as live events see it.
class IClock {
public:
    virtual DateTime UtcNow() const = 0;

protected:
    ~IClock() = default;
};

/// The wall clock, which the developer console can move for live events alone.
class DeviceClock final : public Tracked, public IClock {
public:
    TimeSpan CheatOffset;

    DateTime UtcNow() const override { return WallClock::UtcNow() + CheatOffset; }
};

}  // namespace Kestrane
