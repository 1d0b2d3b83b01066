#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"

#include "Engine/platform/Files.h"
#include "Engine/platform/Preferences.h"
#include "Scripts/foundation/sdk/QVKAds.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class LocalPublisherSdkTest : public GameTest {
protected:
    /// Another session on the same store.
    static void Relaunch(TimeSpan later) {
        // Moved on before the new SDK is set up, so the session start is stamped with the later
        // time.
        WallClock::Advance(later);
        QVKCore::Install(std::make_unique<LocalPublisherSdk>("", AdPlayback::Watch));
        QVKCore::Sdk()->Setup([](const std::string&) {});
    }
    static const IPlayerInfo& Info() { return VESKInfoService::Instance(); }
};

TEST_F(LocalPublisherSdkTest, ReportsTheFolderOnceAFrameAfterSetup) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "offers/shop.json", "[]");
    // Lies outside any feature folder and must not appear in the report.
    Files::Write(folder.Path() / "stray.txt", "");
    QVKCore::Install(std::make_unique<LocalPublisherSdk>(folder.Path(), AdPlayback::None));
    std::vector<Json> reports;
    QVKAnalytics::OnRemoteConfigReadyEvent().Subscribe(Owner::App(),
                                                       [&](const std::string& json) { reports.push_back(Json::Parse(json)); });
    QVKCore::Setup();
    // A second Setup must not cause a second report, and neither call may deliver it at once.
    QVKCore::Setup();
    EXPECT_TRUE(reports.empty());
    RunFrames(5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Members().size(), 1u);
    EXPECT_EQ(reports[0]["fileConfig_offers"]["fileConfig_shop.json"], Json((folder.Path() / "offers/shop.json").string()));
    EXPECT_EQ(QVKCore::GetSessionNumber(), 1);
}

TEST_F(LocalPublisherSdkTest, EventsAreJournalledWithTheirOrderAndTypes) {
    // This event is left out of the journal and uses up no number: "one" still gets 1.
    QVKAnalytics::LogEvent("ad_impression");
    // The parameters keep their given order and their types: "1" stays text, 1.f is written as
    // 1.0, and the 64-bit value keeps every digit.
    QVKAnalytics::LogEvent("one", {{"z", 1}, {"a", "1"}, {"f", 1.f}, {"b", true}, {"big", int64_t{1} << 60}});
    QVKAnalytics::LogEvent("two");
    EXPECT_EQ(Files::Read(Files::DataFolder() / LocalPublisherSdk::JournalName),
              R"({"seq":1,"time":1799064000,"name":"one","params":{"z":1,"a":"1","f":1.0,"b":true,"big":1152921504606846976}})"
              "\n"
              R"({"seq":2,"time":1799064000,"name":"two","params":{}})"
              "\n");
}

class EventJournalTest : public GameTest {
protected:
    static constexpr const char* Record = "journal_tail";

    std::optional<std::string> Lines() const { return Files::Read(file); }

    const std::filesystem::path file = Files::DataFolder() / "journal";
};

TEST_F(EventJournalTest, ALineWaitsForTheCommitOfItsFrame) {
    EventJournal journal(file, Record);
    // Within a frame the line is held back, so the file does not exist yet; EndFrame commits the
    // store and then lets it be written.
    Preferences::BeginFrame();
    journal.Append(Json::Object{{"name", "won"}});
    EXPECT_EQ(Lines(), std::nullopt);
    Preferences::EndFrame();
    EXPECT_EQ(Lines(), "{\"seq\":1,\"name\":\"won\"}\n");
}

// The journal is gone before the store's commit, as when a kill falls between the commit and the write.
TEST_F(EventJournalTest, WhatACommitTookIsWrittenByTheNextLaunchOnce) {
    // Held by pointer so that it can be destroyed in the middle of a frame. "first" is appended
    // outside a frame and reaches the file immediately.
    auto killed = std::make_unique<EventJournal>(file, Record);
    killed->Append(Json::Object{{"name", "first"}});
    Preferences::BeginFrame();
    killed->Append(Json::Object{{"name", "bought"}});
    killed->Append(Json::Object{{"name", "spent"}});
    killed.reset();
    // The commit saves the record of both events, but no journal is left to write their lines.
    Preferences::EndFrame();
    EXPECT_EQ(Lines(), "{\"seq\":1,\"name\":\"first\"}\n");

    // Constructing a journal is enough to write the missing lines. The second launch shows that
    // they are not written again.
    for (int launch = 0; launch < 2; ++launch) {
        const EventJournal relaunched(file, Record);
    }
    // Numbering goes on after the recovered lines, so this one gets 4.
    EventJournal(file, Record).Append(Json::Object{{"name", "next"}});
    EXPECT_EQ(Lines(),
              "{\"seq\":1,\"name\":\"first\"}\n{\"seq\":2,\"name\":\"bought\"}\n{\"seq\":3,\"name\":\"spent\"}\n"
              "{\"seq\":4,\"name\":\"next\"}\n");
}

TEST_F(EventJournalTest, APartLineLeftByAKillIsWrittenWhole) {
    EventJournal(file, Record).Append(Json::Object{{"name", "torn"}});
    // Nine bytes leave only {"seq":1, in the file. The next launch has to replace this fragment,
    // not append after it.
    std::filesystem::resize_file(file, 9);
    const EventJournal relaunched(file, Record);
    EXPECT_EQ(Lines(), "{\"seq\":1,\"name\":\"torn\"}\n");
}

TEST_F(EventJournalTest, AnUnreadableRecordIsSaidAndTheNumbersGoOnFromTheFile) {
    EventJournal(file, Record).Append(Json::Object{{"name", "kept"}});
    // With the record cut short, the last number can only come from the file, where it is 1, so
    // the next event gets 2.
    LocalStorage::SetString(Record, "[{\"seq\":");
    EventJournal(file, Record).Append(Json::Object{{"name", "after"}});
    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_EQ(Lines(), "{\"seq\":1,\"name\":\"kept\"}\n{\"seq\":2,\"name\":\"after\"}\n");
}

TEST_F(EventJournalTest, OnlyTheLatestLinesAreKept) {
    // A line such as {"seq":1} takes ten bytes with its line break, so two fit into 20. Seven
    // events fill the file three times over, and the .old file holds only the last full pair, 5
    // and 6.
    EventJournal journal(file, Record, 20);
    for (int i = 1; i < 8; ++i) journal.Append(Json::Object{});
    EXPECT_EQ(Files::Read(file.string() + ".old"), "{\"seq\":5}\n{\"seq\":6}\n");
    EXPECT_EQ(Lines(), "{\"seq\":7}\n");
    // Opened without the small limit, the journal adds the line to the current file instead of
    // setting it aside.
    EventJournal(file, Record).Append(Json::Object{});
    EXPECT_EQ(Lines(), "{\"seq\":7}\n{\"seq\":8}\n");
}

TEST_F(LocalPublisherSdkTest, ThePlayersHistoryOutlivesSessions) {
    Relaunch(TimeSpan::Zero());
    EXPECT_EQ(Info().GetTimeSincePreviousAppStart(), 0);
    QVKRewardedAds::Show("test", [](bool) {});
    // Gives the rewarded ad time to play to its end, since only then is it counted as watched.
    RunSeconds(4);
    QVKGameProgression::FirebaseEvents::MissionStarted(3, {});
    QVKGameProgression::MiniLevelFailed();
    QVKGameProgression::MiniLevelFailed();

    Relaunch(TimeSpan::FromHours(20));
    EXPECT_EQ(Info().GetTotalRvsWatchedCount(24), 1);
    // The ad is now 25.5 hours old, so it falls out of the 24-hour window but stays in the total.
    // Times are cut to whole hours: 25.5 reads 25 and 5.5 reads 5. Only the last two of the three
    // starts fall on the current day.
    Relaunch(TimeSpan::FromHours(5.5));
    EXPECT_EQ(std::tuple(Info().GetSessionNumber(), Info().CountSessionStartsToday()), std::tuple(3, 2));
    EXPECT_EQ(std::tuple(Info().GetTimeSinceFirstAppStart(), Info().GetTimeSincePreviousAppStart()), std::tuple(25, 5));
    EXPECT_EQ(std::tuple(Info().GetTotalRvsWatchedCount(24), Info().GetTotalRvsWatchedCount()), std::tuple(0, 1));
    EXPECT_EQ(std::tuple(Info().GetCurrentMissionID(), Info().GetMissionFailedStreak()), std::tuple(3, 2));
    // The streak of two failures survived both relaunches; a completed level sets it back to 0.
    QVKGameProgression::MiniLevelCompleted();
    EXPECT_EQ(Info().GetMissionFailedStreak(), 0);
}

TEST_F(LocalPublisherSdkTest, PurchasesAreCountedByProductAndByTime) {
    Relaunch(TimeSpan::Zero());
    EXPECT_EQ(Info().GetLastPurchaseDate(false), std::nullopt);
    QVKCore::Sdk()->RecordPurchase("store.gems", 4.99f);
    WallClock::Advance(TimeSpan::FromHours(10));
    QVKCore::Sdk()->RecordPurchase("store.starter", 1.99f);
    QVKCore::Sdk()->RecordPurchase("store.gems", 4.99f);
    // Taken before the clock moves on, so it is the time of the last purchase and not of the
    // relaunch.
    const DateTime last = WallClock::UtcNow();

    Relaunch(TimeSpan::FromHours(5));
    EXPECT_FLOAT_EQ(Info().GetTotalIAPRevenue(), 11.97f);
    // The later two purchases are 5 hours old, so the window holds 1.99 + 4.99.
    EXPECT_FLOAT_EQ(Info().GetTotalIAPRevenue(12), 6.98f) << "The first purchase was 15 hours ago.";
    // The answer covers the products asked for, in that order: one never bought is given as 0, and
    // the starter pack is left out.
    const OrderedMap<std::string, int> counts = Info().GetTotalIAPPurchaseCount({"store.gems", "store.ammo"});
    EXPECT_EQ(std::vector(counts.begin(), counts.end()), (std::vector<std::pair<std::string, int>>{{"store.gems", 2}, {"store.ammo", 0}}));
    EXPECT_EQ(Info().GetTotalIAPPurchaseCount({"store.gems"}, 12).GetOr("store.gems", -1), 1);
    EXPECT_EQ(Info().GetLastPurchaseDate(false), last);
    // The flag chooses local time over UTC for the same moment.
    EXPECT_EQ(Info().GetLastPurchaseDate(true), last.ToLocal());
}

}  // namespace
}  // namespace Kestrane
