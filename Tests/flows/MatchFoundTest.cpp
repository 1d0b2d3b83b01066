#include "Engine/scene/Assets.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class MatchFoundTest : public FlowTest {
protected:
    MatchFoundTest() {
        options.stored["_lvl"] = 20;
        SkipLiveEventIntros();
    }

    /// The versus screen's title from the moment the opponent is found until the match begins.
    std::vector<std::string> Titles() {
        Do("tap Play");
        Do("until text 'Get ready!' 10");
        std::vector<std::string> titles;
        for (int tenth = 0; tenth < 50 && !Shows("Aiming") && !Shows("Hiding"); ++tenth) {
            const std::string title = Title();
            if (!title.empty() && (titles.empty() || titles.back() != title)) titles.push_back(title);
            Do("wait 0.1");
        }
        return titles;
    }
    std::string Title() {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items()) {
            const std::string& text = element["text"].AsString();
            if (text == "Get ready!" || text == "You shoot first!" || text == "Bonus bullet for you!") return text;
        }
        return {};
    }
    bool Shows(std::string_view state) { return Do("state")["state"].AsString() == state; }
};

TEST_F(MatchFoundTest, WithoutARandomFirstShooterTheTitleStaysAsItBegan) {
    Launch();
    Do("home");
    Asset<FirstShooterRandomizationConfig>::Load("Config/Match/FirstShooterRandomizationConfig")->isEnabled = false;
    EXPECT_EQ(Titles(), std::vector<std::string>{"Get ready!"});
}

TEST_F(MatchFoundTest, ARandomFirstShooterIsAnnouncedBeforeTheMatchBegins) {  // As shipped.
    Launch();
    Do("home");
    const std::vector<std::string> titles = Titles();
    const std::string verdict = MatchInfo::Current().PlayerShotFirst ? "You shoot first!" : "Bonus bullet for you!";
    EXPECT_EQ(titles, (std::vector<std::string>{"Get ready!", verdict}));
}

// The developer console's match-return run stands for any run that reaches its next pop-up after Play: one that waited for a provider,
// or whose action left Play within reach. The interstitial that it would show waits for the next return home, which starts afresh.
TEST_F(MatchFoundTest, NoPopUpCoversTheSearchOrTheMatch) {
    Launch();
    Do("home");
    Do("tap Play");
    Do("wait 0.2");
    Do("console Menu 'Start match-return run'");
    EXPECT_THROW(Do("until text 'An ad between battles' 8"), DriverError);
    EXPECT_TRUE(Shows("Aiming") || Shows("Hiding") || Shows("PrepareAiming"));
}

}  // namespace
}  // namespace Kestrane
