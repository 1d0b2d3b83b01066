/*
 * Declares the console tab that edits a Victory Path run; its commands work on the manager,
 * calendar and clock it is given and end in a common Refresh().
 */
#pragma once

#include "Scripts/foundation/helpers/DeviceClock.h"

namespace Kestrane {

class LiveOpsCalendar;
class VictoryPathManager;

/// The developer console's "Victory Path" tab.
class VictoryPathCheats : public Tracked {
public:
    VictoryPathCheats(VictoryPathManager& manager, LiveOpsCalendar& calendar, DeviceClock& clock);

private:
    std::string DescribeRun() const;
    std::string DescribeClock() const;
    void LoadCalendar(TimeSpan gap);
    void SetStep(int step);
    void SetHearts(int hearts);
    void Forward(TimeSpan span);
    void ForwardToNextRun();
    void SetTimeLeft(int seconds);
    void ResetClock();
    void ResetProgress();
    void PlayMatch(bool won);
    void Refresh();

    // Held by reference and used whenever a command runs, so all three must outlive this object.
    VictoryPathManager& _manager;
    LiveOpsCalendar& _calendar;
    DeviceClock& _clock;
};

}  // namespace Kestrane
