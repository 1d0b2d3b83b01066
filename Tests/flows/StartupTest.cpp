#include <sys/stat.h>

#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/ads/AdsConfig.h"
#include "Scripts/foundation/ads/RateUsHelper.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class StartupTest : public FlowTest {
protected:
    StartupTest() { options.remoteConfigFolder = remote.Path(); }

    void LaunchIntoTheGame() {
        Launch();
        Player().WaitUntil([] { return Scenes::Find("Game") && !Scenes::Find("Splash"); }, "the game scene", 2);
    }

    TemporaryFolder remote;
};

TEST_F(StartupTest, TheSplashLogsItsStepsInOrder) {
    LaunchIntoTheGame();
    std::string steps;
    const Json log = Do("log");
    for (const Json& line : log["lines"].Items()) {
        const std::string& text = line["text"].AsString();
        if (text.starts_with("[Splash] ")) steps += text.substr(text.find("s ") + 2) + "\n";
    }
    EXPECT_EQ(steps,
              "SplashManager created\nFirst frame drawn\nGame scene preload started\nQVK setup start\nQVK setup end\n"
              "Progress loop start (waitForRemoteConfig=True)\nGame scene preload ready (0.9)\nRemote config applied\n"
              "Remote config wait done (waited=True, applied=True, offerApiReady=True)\nProgress loop done, bar full\n"
              "Game scene activation allowed\nGame scene activation done\n");
}

TEST_F(StartupTest, DownloadedValuesLastForOneLaunch) {
    Files::Write(remote.Path() / "ads/ads.csv", "name,minBattleIndexInters\r\nAdsConfig,1\r\n");
    Files::Write(remote.Path() / "bots/bot_switches.json", R"({"PanicModeConfig": {"runDurationMax": 2.5}})");
    LaunchIntoTheGame();
    EXPECT_EQ(Asset<AdsConfig>::Load("AdsConfig")->minBattleIndexInters, 1);
    EXPECT_EQ(ToJson(*Asset<RemoteEntry>::Load("Config/Bots/PanicModeConfig"))["runDurationMax"], Json(2.5));
    EXPECT_TRUE(Contains(TakeErrors(), R"(bot_switches.json has no "WallHackConfig" entry)"));

    options.remoteConfigFolder = remote.Path() / "gone";
    LaunchIntoTheGame();
    EXPECT_EQ(Asset<AdsConfig>::Load("AdsConfig")->minBattleIndexInters, 5);
    EXPECT_EQ(Do("store")["values"]["app_launch_count"], Json(2));
    EXPECT_EQ(QVKCore::GetSessionNumber(), 2);
}

TEST_F(StartupTest, RubbishInEveryRemoteFileDoesNotStopTheGame) {
    LaunchIntoTheGame();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : RemoteConfigController::Entries())
        files.push_back(remote.Path() / entry->remoteFeatureName / entry->remoteFileName);
    Files::Write(remote.Path() / "\xff\xfe/\xc3.json", "{}");
    ASSERT_EQ(mkfifo((remote.Path() / "\xff\xfe/pipe").c_str(), 0600), 0);

    for (const std::string& rubbish :
         {std::string("\0\xff,\n\x80", 5), std::string(100'000, '['), std::string("null"), std::string("[null, 7]")}) {
        for (const auto& file : files) Files::Write(file, rubbish);
        LaunchIntoTheGame();
        Do("wait 1");
        EXPECT_FALSE(Contains(TakeErrors(), "Unhandled exception"));
    }
}

TEST_F(StartupTest, APlayerClosesAdsAndDialogsByHand) {
    options.ads = AdPlayback::ByPlayer;
    LaunchIntoTheGame();
    std::vector<bool> rewards;
    const auto show = [&] { AdHelper::ShowReward("test", Owner::App(), [&](bool rewarded) { rewards.push_back(rewarded); }); };
    show();
    Do("until text 'Reward in 2'");
    Do("key Escape");
    show();
    Do("until text 'Reward earned'");
    Do("tap Continue");
    EXPECT_EQ(rewards, (std::vector{false, true}));

    RateUsHelper::ShowRateUs();
    Do("wait 0.5");
    Do("events");
    Do("tap Star4");
    EXPECT_TRUE(Contains(Do("events").Dump(), R"({"name":"rateUsPopup","params":{"response":"4"}})"));
}

}  // namespace
}  // namespace Kestrane
