/*
 * Tests the command driver that the other flow tests stand on: how a line is split, how errors are
 * answered, how time advances, and what survives a relaunch. Bad input shows in two ways:
 * Player().Answer returns it as JSON with an error text, while Do throws DriverError.
 */
#include "Engine/platform/Device.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class DriverTest : public FlowTest {
protected:
    // Set in the constructor, so it is in place before a test calls Launch.
    DriverTest() { options.firstScene = "Empty"; }
};

TEST(SplitWordsTest, SplitsAsAShellDoes) {
    using Words = std::vector<std::string>;
    // In the third case adjoining quoted pieces join into one word, a backslash escapes a double
    // quote but stays before an n, and single quotes keep a backslash as it is. The last case
    // shows that # starts a comment only at the start of an unquoted word.
    const std::pair<const char*, Words> cases[] = {
        {"  tap\t1  2 ", {"tap", "1", "2"}},
        {R"(tap "No thanks" '' a\ b)", {"tap", "No thanks", "", "a b"}},
        {R"(say"it's"'"' "\"\n" '\')", {"sayit's\"", "\"\\n", "\\"}},
        {"type a#b '#1' # a comment", {"type", "a#b", "#1"}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(SplitWords(line), words) << line;
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithAnErrorAndRunsNoFrame) {
    Launch();
    const int64_t frame = Time::Frame();
    for (const char* line :
         {"", "fly", "wait", "wait -1", "wait soon", "wait 1 2", "draw maybe", "up 3", "key 4000", "type 'open", "show Nothing"}) {
        const Json answer = Player().Answer(line);
        EXPECT_EQ(answer["ok"], Json(false)) << line;
        EXPECT_TRUE(answer["error"].IsString()) << line;
    }
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_EQ(Player().Answer("wait 0.5").Dump(), R"({"ok":true})");
    // Half a second is 30 frames, so the driver runs 60 frames per second.
    EXPECT_EQ(Time::Frame(), frame + 30);
}

TEST_F(DriverTest, TheClockRunsWithTheFramesAndSleepLosesTheFocus) {
    Launch();
    const DateTime start = WallClock::UtcNow();
    std::vector<bool> focus;
    Device::OnFocusChanged().Subscribe(Owner::App(), [&](bool focused) { focus.push_back(focused); });

    Do("wait 2");
    Do("skip 3600");
    // 2 seconds waited plus 3600 skipped. The focus list then shows one loss and one return, so
    // the wait caused neither.
    EXPECT_NEAR((WallClock::UtcNow() - start).TotalSeconds(), 3602, 0.05);
    EXPECT_EQ(focus, (std::vector{false, true}));
}

TEST_F(DriverTest, ARelaunchFindsPresetAndUnsavedValues) {
    options.stored = {{"preset", 1.5f}};
    Launch();
    // No explicit save follows, yet the value must be there after the relaunch.
    Preferences::SetString("unsaved", "kept");
    Launch();

    const Json values = Do("store")["values"];
    EXPECT_EQ(values["preset"], Json(1.5f));
    EXPECT_EQ(values["unsaved"], Json("kept"));
}

TEST_F(DriverTest, ConsoleCommandsRunAndTheirEventsAreReportedOnce) {
    Launch();
    // Empties the list, since reading events also removes them; the exact comparison below would
    // otherwise include those of the launch.
    Do("events");
    Cheats(Owner::App(), CheatSource::Console, "Test").Command<int>("Send gift", "size", [](int size) {
        QVKAnalytics::LogEvent("gift", {{"size", size}});
    });

    // An unknown row, a missing argument and one that is not a number. None may log an event,
    // which the single gift below confirms.
    for (const char* bad : {"console Test Nothing", "console Test 'Send gift'", "console Test 'Send gift' big"}) {
        EXPECT_THROW(Do(bad), DriverError) << bad;
    }
    // Written in lower case on purpose: tab and row are found regardless of case.
    Do("console test 'send gift' 3");
    EXPECT_EQ(Do("events").Dump(), R"({"events":[{"name":"gift","params":{"size":3}}]})");
    EXPECT_EQ(Do("events").Dump(), R"({"events":[]})");
}

}  // namespace
}  // namespace Kestrane
