#include <fstream>

#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class VictoryPathFlowTest : public FlowTest {
protected:
    bool RunShows(std::string_view text) { return Do("console 'Victory Path' Run").Dump().find(text) != std::string::npos; }

    TemporaryFolder remote;
};

TEST_F(VictoryPathFlowTest, SwitchedOnRemotelyItRunsOnTheShippedCalendar) {
    std::filesystem::create_directories(remote.Path() / "victory_path");
    std::ofstream(remote.Path() / "victory_path/victory_path.json")
        << R"({"isEnabled": true, "maxHearts": 3, "startHearts": 2, "checkpointResetHearts": 1, "checkpointRefillHearts": 2, "rvReviveHearts": 2})";
    options.remoteConfigFolder = remote.Path();
    Launch();
    Do("home");
    Do("console 'Victory Path' 'Reset Clock'");
    Do("console 'Victory Path' 'Play Match: Win'");
    EXPECT_TRUE(RunShows("Active, step 1, hearts 2/3"));

    Do("tap Play");
    Do("until state PrepareAiming");
    Launch();
    Do("home");
    EXPECT_TRUE(RunShows("Active, step 1, hearts 1/3"));

    Do("tap Play");
    const bool won = Do("autoplay 1")["won"] == Json(true);
    EXPECT_TRUE(RunShows(won ? "Active, step 2, hearts 1/3" : "Active, step 1, hearts 0/3"));

    Do("console 'Victory Path' 'Force Run End'");
    EXPECT_TRUE(RunShows("Waiting"));
}

}  // namespace
}  // namespace Kestrane
