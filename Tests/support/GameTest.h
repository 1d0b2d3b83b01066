#pragma once

#include "Engine/core/DateTime.h"
#include "Scripts/foundation/sdk/IPublisherSdk.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {

/// `EngineTest` for game code: every feature is registered, the store is empty and in memory, the clock stands at `Launch()` in a UTC
/// zone until `WallClock::Advance`, chance is seeded, sounds play, ads end by themselves as watched after a few seconds, and analytics
/// are recorded. No start-up hook has run and no scene is loaded: bind what the code under test needs in `app.Services()`.
class GameTest : public EngineTest {
protected:
    /// Noon on a Monday.
    static DateTime Launch() { return {2027, 1, 4, 12}; }

    GameTest();
    ~GameTest() override;

    /// The parameters of each event of that name so far, as objects.
    std::vector<Json> EventsNamed(std::string_view name) const;
    /// Whether a line of any level has contained the text.
    bool Logged(std::string_view text) const;

    std::vector<AnalyticsEvent> events;
    std::vector<std::string> logLines;

private:
    Log::Listener _recorder;
};

}  // namespace Kestrane
