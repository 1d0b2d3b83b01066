/*
 * Writes values through LocalStorage and JSONDataHandler and reads them back after time has
 * passed, keys have gone or the text has been damaged. Compound values rest on plain preferences:
 * a timer is an end time, a vector is split over several keys, and a dictionary is one JSON text.
 * Damaged preferences give an empty or zero result, while a damaged file throws.
 */
#include "Scripts/foundation/storage/LocalStorage.h"

#include "Engine/platform/Files.h"
#include "Engine/platform/Preferences.h"
#include "Scripts/foundation/storage/JSONDataHandler.h"
#include "Scripts/foundation/types/GearTypes.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using LocalStorageTest = GameTest;

// The default of 3 shows whether a record that lacks count keeps it.
struct Note {
    int count = 3;
    std::string text;
    void Describe(Fields& fields) { fields("count", count)("text", text); }
};

TEST_F(LocalStorageTest, TimersCountWholeSecondsDownToZero) {
    LocalStorage::SetTimer("boost", 90.7f);
    // The fraction is dropped and the end is stored in Unix seconds, so 90.7 becomes launch + 90;
    // 30 seconds later 60 remain.
    EXPECT_EQ(LocalStorage::GetString("boost_timer"), std::to_string(Launch().ToUnixSeconds() + 90));
    WallClock::Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(LocalStorage::GetTimer("boost"), 60);
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(LocalStorage::GetTimer("boost"), 0);
    // The last text is the lowest signed 64-bit number. Taking the current time from it would
    // overflow, and the answer must still be 0.
    for (const char* text : {"soon", "", "-9223372036854775808"}) {
        LocalStorage::SetString("boost_timer", text);
        EXPECT_EQ(LocalStorage::GetTimer("boost"), 0) << text;
    }
}

TEST_F(LocalStorageTest, OnlyClearSavesItsDeletionsAndAnnouncesThem) {
    int cleared = 0;
    LocalStorage::OnClear().Subscribe(Owner::App(), [&] { ++cleared; });
    LocalStorage::SetVector3("spot", {1, 2, 3});
    // Setting a value saves it at once, whereas DeleteKey leaves its change unsaved.
    EXPECT_FALSE(Preferences::HasUnsavedWrites());
    LocalStorage::DeleteKey("spot_y");
    EXPECT_TRUE(Preferences::HasUnsavedWrites());
    // The missing component reads as 0 and the other two keep their values.
    EXPECT_EQ(LocalStorage::GetVector3("spot"), Vec3(1, 0, 3));
    LocalStorage::Clear();
    EXPECT_FALSE(Preferences::HasUnsavedWrites());
    EXPECT_TRUE(Preferences::All().empty());
    EXPECT_EQ(cleared, 1);
}

TEST_F(LocalStorageTest, LaunchesAreCountedFromTheFirstLocalDay) {
    // Launch is at noon UTC on 4 January, which is 01:00 on the 5th at this offset, so the local
    // day differs from the UTC day.
    WallClock::SetUtcOffset(TimeSpan::FromHours(13));
    LocalStorage::SetInt("app_launch_count", 40);
    LocalStorage::RecordAppLaunch();
    // The stored 40 has no install day beside it, so counting starts again at 1.
    EXPECT_EQ(LocalStorage::AppLaunchCount(), 1);
    WallClock::Advance(TimeSpan::FromDays(2));
    LocalStorage::RecordAppLaunch();
    EXPECT_EQ(LocalStorage::AppLaunchCount(), 2);
    EXPECT_EQ(LocalStorage::TryGetFirstInstallLocalDay(), DateTime(2027, 1, 5));

    // A damaged install day starts again from today, and the launches go on counting.
    LocalStorage::SetInt("first_install_local", 12);
    LocalStorage::RecordAppLaunch();
    EXPECT_EQ(LocalStorage::TryGetFirstInstallLocalDay(), DateTime(2027, 1, 7));
    EXPECT_EQ(LocalStorage::AppLaunchCount(), 3);
}

TEST_F(LocalStorageTest, AnUnreadableRecordIsSetAsideOnce) {
    // One text is cut short, one has the wrong type for count, and one is a list where an object
    // is expected.
    for (const char* text : {"{\"count\": 1", "{\"count\": []}", "[1]"}) {
        LocalStorage::SetString("note", text);
        EXPECT_FALSE(LocalStorage::GetJson<Note>("note")) << text;
        EXPECT_NE(TakeErrors(), "");
        EXPECT_FALSE(LocalStorage::GetJson<Note>("note"));
        EXPECT_EQ(LocalStorage::GetString("note_unreadable"), text);
    }
    LocalStorage::SetString("note", R"({"text": "hi", "retired": 1})");
    EXPECT_EQ(LocalStorage::GetJson<Note>("note").value().count, 3);
}

TEST_F(LocalStorageTest, DictionariesAreParallelListsReadAsFarAsTheyGo) {
    using Slots = OrderedMap<GearSlot, int>;
    const auto stored = [] { return LocalStorage::GetDictionary<GearSlot, int>("slots"); };
    EXPECT_FALSE(stored());
    const Slots slots{{GearSlot::FullBody, 7}, {GearSlot::Eyebrows, 5}};
    LocalStorage::SetDictionary("slots", slots);
    // Keys are stored as enum numbers in insertion order, FullBody as 2 and Eyebrows as 0.
    EXPECT_EQ(LocalStorage::GetString("slots"), R"({"keys":[2,0],"values":[7,5]})");
    LocalStorage::SetString("slots", R"({"keys":[2,2,0,13],"values":[7,8,5]})");
    // The repeated key 2 keeps its first value, 7, key 0 gets 5, and key 13 has no value to go
    // with it, which leaves two pairs.
    EXPECT_EQ(stored(), slots);
    EXPECT_TRUE(Logged("4 keys and 3 values; 2 pairs were read"));
}

TEST_F(LocalStorageTest, FileRecordsRoundTripAndReportFailures) {
    EXPECT_FALSE(JSONDataHandler::TryLoad<Note>("notes/one"));
    JSONDataHandler::Save("notes/one", Note{9, "nine"});
    EXPECT_EQ(JSONDataHandler::TryLoad<Note>("notes/one").value().text, "nine");
    Files::Write(Files::DataFolder() / "notes/one", "{");
    // A missing file is an ordinary empty result, but a damaged one is both logged and thrown.
    EXPECT_THROW(JSONDataHandler::TryLoad<Note>("notes/one"), JsonError);
    EXPECT_TRUE(TakeErrors().starts_with("Load notes/one data error: "));
}

}  // namespace
}  // namespace Kestrane
