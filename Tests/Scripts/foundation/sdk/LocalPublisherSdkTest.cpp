#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"

#include "Engine/platform/Files.h"
#include "Scripts/foundation/sdk/QVKAds.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class LocalPublisherSdkTest : public GameTest {
protected:
    /// Another session on the same store.
    static void Relaunch(TimeSpan later) {
        WallClock::Advance(later);
        QVKCore::Install(std::make_unique<LocalPublisherSdk>("", AdPlayback::Watch));
        QVKCore::Sdk()->Setup([](const std::string&) {});
    }
    static const IPlayerInfo& Info() { return VESKInfoService::Instance(); }
};

TEST_F(LocalPublisherSdkTest, ReportsTheFolderOnceAFrameAfterSetup) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "offers/shop.json", "[]");
    Files::Write(folder.Path() / "stray.txt", "");
    QVKCore::Install(std::make_unique<LocalPublisherSdk>(folder.Path(), AdPlayback::None));
    std::vector<Json> reports;
    QVKAnalytics::OnRemoteConfigReadyEvent().Subscribe(Owner::App(),
                                                       [&](const std::string& json) { reports.push_back(Json::Parse(json)); });
    QVKCore::Setup();
    QVKCore::Setup();
    EXPECT_TRUE(reports.empty());
    RunFrames(5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Members().size(), 1u);
    EXPECT_EQ(reports[0]["fileConfig_offers"]["fileConfig_shop.json"], Json((folder.Path() / "offers/shop.json").string()));
    EXPECT_EQ(QVKCore::GetSessionNumber(), 1);
}

TEST_F(LocalPublisherSdkTest, EventsAreJournalledWithTheirOrderAndTypes) {
    QVKAnalytics::LogEvent("ad_impression");
    QVKAnalytics::LogEvent("one", {{"z", 1}, {"a", "1"}, {"f", 1.f}, {"b", true}, {"big", int64_t{1} << 60}});
    QVKAnalytics::LogEvent("two");
    EXPECT_EQ(Files::Read(Files::DataFolder() / LocalPublisherSdk::JournalName),
              R"({"time":1799064000,"name":"one","params":{"z":1,"a":"1","f":1.0,"b":true,"big":1152921504606846976}})"
              "\n"
              R"({"time":1799064000,"name":"two","params":{}})"
              "\n");
}

TEST_F(LocalPublisherSdkTest, TheJournalKeepsOnlyTheLatestLines) {
    const std::filesystem::path file = Files::DataFolder() / "journal";
    EventJournal journal(file, 8);
    for (int i = 100; i < 107; ++i) journal.Append(i);
    EXPECT_EQ(Files::Read(file.string() + ".old"), "104\n105\n");
    EXPECT_EQ(Files::Read(file), "106\n");
}

TEST_F(LocalPublisherSdkTest, ThePlayersHistoryOutlivesSessions) {
    Relaunch(TimeSpan::Zero());
    EXPECT_EQ(Info().GetTimeSincePreviousAppStart(), 0);
    QVKRewardedAds::Show("test", [](bool) {});
    RunSeconds(4);
    QVKGameProgression::FirebaseEvents::MissionStarted(3, {});
    QVKGameProgression::MiniLevelFailed();
    QVKGameProgression::MiniLevelFailed();

    Relaunch(TimeSpan::FromHours(20));
    EXPECT_EQ(Info().GetTotalRvsWatchedCount(24), 1);
    Relaunch(TimeSpan::FromHours(5.5));
    EXPECT_EQ(std::tuple(Info().GetSessionNumber(), Info().CountSessionStartsToday()), std::tuple(3, 2));
    EXPECT_EQ(std::tuple(Info().GetTimeSinceFirstAppStart(), Info().GetTimeSincePreviousAppStart()), std::tuple(25, 5));
    EXPECT_EQ(std::tuple(Info().GetTotalRvsWatchedCount(24), Info().GetTotalRvsWatchedCount()), std::tuple(0, 1));
    EXPECT_EQ(std::tuple(Info().GetCurrentMissionID(), Info().GetMissionFailedStreak()), std::tuple(3, 2));
    QVKGameProgression::MiniLevelCompleted();
    EXPECT_EQ(Info().GetMissionFailedStreak(), 0);
}

}  // namespace
}  // namespace Kestrane
