/*
 * Fixes the shared state that game code reads, such as the clock and the random seed, before each
 * test, and gathers log lines and analytics events in members that the queries below search.
 */
#include "Tests/support/GameTest.h"

#include "Engine/core/Random.h"
#include "Engine/core/Strings.h"
#include "Scripts/app/Features.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/settings/HapticFeedback.h"

namespace Kestrane {

// The listener is declared after logLines, so the vector exists before the first line arrives and
// outlives the listener.
GameTest::GameTest() : _recorder([this](LogLevel, std::string_view text) { logLines.emplace_back(text); }) {
    WallClock::Set(Launch());
    WallClock::SetUtcOffset(TimeSpan::Zero());
    Random::Seed(1);
    RegisterFeatures(app.GetRegistry(), {.ads = AdPlayback::Watch});
    HapticFeedback::Init(std::make_unique<QuellinHapticModule>());
    QVKAnalytics::OnEventLogged().Subscribe(Owner::App(), [this](const AnalyticsEvent& event) { events.push_back(event); });
    Spawn(R"({"name": "TestServices", "AudioManager": {}, "QVKAnalyticsHelper": {}})", &Scenes::Persistent());
}

GameTest::~GameTest() {
    app.Stop();
    // The handler captures this fixture, so it must be gone before the fixture is.
    QVKAnalytics::OnEventLogged().Clear();
    WallClock::Reset();
}

std::vector<Json> GameTest::EventsNamed(std::string_view name) const {
    std::vector<Json> found;
    for (const AnalyticsEvent& event : events) {
        if (event.name == name) found.push_back(event.ParametersAsJson());
    }
    return found;
}

bool GameTest::Logged(std::string_view text) const {
    return std::ranges::any_of(logLines, [text](const std::string& line) { return Contains(line, text); });
}

}  // namespace Kestrane
