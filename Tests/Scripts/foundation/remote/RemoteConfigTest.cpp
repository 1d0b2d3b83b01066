/*
 * Follows remote values from served files into tuning assets, including broken files, refused
 * payloads and local overrides. Serve writes files into a temporary folder that the local SDK
 * reports as remote features, and Start sets the system up and waits for the pass to end. The pass
 * fills the listed entries from CSV rows or JSON sections and then announces itself, which the
 * fixture counts in `applied`. Files and chosen variants must be in place before Start, since it
 * runs the pass.
 */
#include "Scripts/foundation/remote/RemoteConfigController.h"

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/FakeOfferEngine.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// Only fields given a CsvColumn take values from a row, under the column's name: `count` reads
// from "n", and `unmarked` keeps its default even if the table has a column called that.
struct TableTuning : RemoteCsvEntry {
    int count = 1, unmarked = 1;
    float speed = 1;
    bool on = true;
    std::string title;
    void DescribeValues(Fields& fields) override {
        fields("count", count, CsvColumn("n"))("speed", speed, CsvColumn("speed"))("on", on, CsvColumn("on"));
        fields("title", title, CsvColumn("title"))("unmarked", unmarked);
    }
};

// Read from one section of a JSON document. `kept` shows what happens to a field the section
// leaves out, and `local` to one marked NotRemote.
struct TreeTuning : RemoteJsonEntry<> {
    struct Limits {
        int low = 0, high = 0;
        void Describe(Fields& fields) { fields("low", low)("high", high); }
    } limits{1, 9};
    std::vector<int> steps{1, 2, 3};
    int kept = 5, local = 5;
    void DescribeValues(Fields& fields) override { fields("limits", limits)("steps", steps)("kept", kept)("local", local, NotRemote); }
};

struct PriceTuning : RemoteJsonEntry<std::vector<int>> {
    std::vector<int> prices{10};
    void DescribeValues(Fields& fields) override { fields("prices", prices); }
    // Collects the problems of the whole payload before refusing it, so one message can name them
    // all. The empty payload throws instead, to exercise an entry that fails in the middle of a
    // pass.
    bool Validate(const std::vector<int>& payload, std::vector<std::string>& problems) override {
        if (payload.empty()) throw std::logic_error("no prices");
        for (int price : payload) {
            if (price < 0) problems.push_back(std::to_string(price) + " is negative");
        }
        return problems.empty();
    }
    void ApplyPayload(const std::vector<int>& payload) override { prices = payload; }
};

class RemoteConfigTest : public GameTest {
protected:
    RemoteConfigTest() {
        // The asset files below name these types, so the types are registered before anything is
        // loaded.
        app.GetRegistry().DataAssets<TableTuning, TreeTuning, PriceTuning>();
        Assets::AddFile("Prices.json",
                        R"({"type": "PriceTuning", "remoteFeatureName": "b", "remoteFileName": "doc.json", "entryName": "prices"})");
        Assets::AddFile("Tree.json",
                        R"({"type": "TreeTuning", "remoteFeatureName": "b", "remoteFileName": "doc.json", "entryName": "tree"})");
        Assets::AddFile("Table.json",
                        R"({"type": "TableTuning", "remoteFeatureName": "a", "remoteFileName": "Table.csv", "entryName": "row"})");
        // Prices comes before Tree and both read doc.json, which lets a test break the first and
        // see whether the second is still applied.
        Assets::AddFile("RemoteConfigSettings.json", R"({"remoteEntries": ["Prices", "Tree", "Table"]})");
        QVKCore::Install(std::make_unique<LocalPublisherSdk>(folder.Path(), AdPlayback::None));
        RemoteConfigController::OnRemoteConfigApplied().Subscribe(Owner::App(), [this] { ++applied; });
    }

    void Serve(const std::string& path, std::string_view text) { Files::Write(folder.Path() / path, text); }
    // The controller and the overrides are initialized before Setup, so they are in place when the
    // SDK sends its report in a later frame. Exactly one announcement is expected, even if nothing
    // could be applied.
    void Start() {
        RemoteConfigController::Initialize();
        RemoteConfigOverrides::Initialize();
        QVKCore::Setup();
        RunFrames(3);
        EXPECT_EQ(applied, 1);
    }
    static TableTuning& Table() { return *Asset<TableTuning>::Load("Table"); }
    static TreeTuning& Tree() { return *Asset<TreeTuning>::Load("Tree"); }
    static PriceTuning& Prices() { return *Asset<PriceTuning>::Load("Prices"); }

    TemporaryFolder folder;
    int applied = 0;
};

TEST(CsvEntryTable, WhereATableEnds) {
    using Names = std::vector<std::string>;
    // A blank line is skipped when lines end in \n, but ends the table when they end in \r\n. A
    // row with an empty name ends it too, so "b" is lost in the last two cases.
    const std::pair<const char*, Names> cases[] = {
        {"h,x", {}},
        {"h,x\na,1\n\nb,2", {"a", "b"}},
        {"h,x\r\na,1\r\n\r\nb,2", {"a"}},
        {"h,x\na,1\n,2\nb,3", {"a"}},
    };
    for (const auto& [text, names] : cases) EXPECT_EQ(CsvEntryTable::Parse(text).GetAllEntryNames(), names) << text;

    // Row names are trimmed but cells are not, so " a , 5" replaces the first "a" row and yields "
    // 5". That later row is short, and "y" does not fall back to the earlier 0. The fourth cell of
    // "b" has no header and is ignored.
    const CsvEntryTable table = CsvEntryTable::Parse("h,x,y\r\na,0,0\r\n a , 5\r\nb,1,2,3\r\n");
    EXPECT_EQ(table.TryGetValue("a", "x"), " 5");
    EXPECT_FALSE(table.TryGetValue("a", "y"));
    EXPECT_EQ(table.TryGetValue("b", "y"), "2");
}

TEST_F(RemoteConfigTest, CsvCellsGoToMarkedFields) {
    Serve("a/Table.csv", "name,n,speed,on,title,unmarked\nother,0,0,0,0,0\nrow, 5,fast,yes, Hi,7");
    Start();
    // The integer tolerates a leading space, "yes" does not count as true, and the title keeps its
    // space. "fast" is no number, so the speed keeps 1 and the error checked below is logged.
    EXPECT_EQ(std::tuple(Table().count, Table().speed, Table().on, Table().title, Table().unmarked), std::tuple(5, 1.f, false, " Hi", 1));
    EXPECT_TRUE(Logged("[RCC] Updated: target: Table field: on oldValue: True newValue: False"));
    EXPECT_EQ(TakeErrors(), "[RCC] Unsupported field type float for remote config on field speed in Table\n");
}

TEST_F(RemoteConfigTest, JsonSectionsReplaceWhatTheyMention) {
    // "LIMITS" matches regardless of case, and the object is replaced whole: `low` becomes 0, not
    // the 1 it had. The text "2" is accepted as a number, the list is replaced rather than
    // extended, and the unknown key is ignored.
    Serve("b/doc.json", R"({"prices": [1, "2"], "tree": {"LIMITS": {"high": 4}, "steps": [8], "local": 0, "entryName": "x", "new": 1}})");
    Start();
    EXPECT_EQ(Prices().prices, (std::vector{1, 2}));
    EXPECT_EQ(ToJson(Tree().limits).Dump(), R"({"low":0,"high":4})");
    EXPECT_EQ(std::tuple(Tree().steps, Tree().kept, Tree().local, Tree().entryName), std::tuple(std::vector{8}, 5, 5, "tree"));
}

TEST_F(RemoteConfigTest, ARefusedFileLeavesTheEntryAsItWas) {
    // The entry name is matched with its case, so "Prices" does not serve "prices". The last two
    // texts fail while being read, before there is a payload to validate.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prices": [-1, 3, -2]})", "[RCC] Prices rejected doc.json:\n  -1 is negative\n  -2 is negative\n"},
        {R"({"Prices": [1]})", "[RCC] doc.json has no \"prices\" entry for Prices\n"},
        {"[1]", "[RCC] doc.json is not a json object, so it has no \"prices\" entry for Prices\n"},
        {R"({"prices": {}})", "[RCC] Failed to apply json to Prices: "},
        {"\xff{", "[RCC] Failed to apply json to Prices: "},
    };
    // A refused file must not be announced as applied either, so any call to this handler fails
    // the test.
    Prices().OnValueApplied.Subscribe(Owner::App(), [] { ADD_FAILURE() << "announced"; });
    for (const auto& [text, message] : cases) {
        Prices().Apply(RemoteFile(text));
        EXPECT_TRUE(TakeErrors().starts_with(message)) << text;
        EXPECT_EQ(Prices().prices, std::vector{10});
    }
}

TEST_F(RemoteConfigTest, ThePassGoesOnPastWhatIsBroken) {
    Serve("b/doc.json", R"({"prices": [], "tree": {"kept": 6}})");
    // Feature a now lists a number where a file path belongs. With the empty price list this puts
    // two separate failures into one pass, and Tree must still get its 6.
    QVKAnalytics::OverrideStringValue("fileConfig_a", R"({"Table.csv": 12})");
    Start();
    EXPECT_EQ(Tree().kept, 6);
    const std::string errors = TakeErrors();
    EXPECT_TRUE(Contains(errors, "feature a") && Contains(errors, "no prices")) << errors;
}

TEST_F(RemoteConfigTest, AFileListedTwiceKeepsTheFirst) {
    // Both features offer a Table.csv. The entry itself names feature a, yet the value 2 from b's
    // copy is the one expected.
    Serve("b/Table.csv", "name,n\nrow,2");
    Serve("a/Table.csv", "name,n\nrow,3");
    Start();
    EXPECT_EQ(Table().count, 2);
}

TEST_F(RemoteConfigTest, DisabledSettingsApplyNothingButStillAnnounce) {
    // Replaces the settings added by the fixture. The announcement is checked inside Start.
    Assets::AddFile("RemoteConfigSettings.json", R"({"isEnabled": false, "remoteEntries": ["Table"]})");
    Serve("a/Table.csv", "name,n\nrow,2");
    Start();
    EXPECT_EQ(Table().count, 1);
}

TEST_F(RemoteConfigTest, BrokenSettingsStillAnnounce) {
    Assets::AddFile("RemoteConfigSettings.json", "{");
    Start();
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(RemoteConfigTest, ASelectedVariantWinsOverTheDownload) {
    // The part before the double underscore names the variant and the rest names the entry,
    // whatever its case. An empty variant name is listed as "Override".
    Assets::AddFile("RemoteConfigOverrides/Many__TABLE.csv", "name,n\nrow,99");
    Assets::AddFile("RemoteConfigOverrides/__table.csv", "name,n\nrow,50");
    EXPECT_EQ(RemoteConfigOverrides::GetVariants("Table"), (std::vector<std::string>{"Many", "Override"}));
    RemoteConfigOverrides::SelectVariant("Table", "Many");
    // The choice is stored under the entry's name in lower case.
    EXPECT_EQ(LocalStorage::GetString("RemoteConfigOverride_table"), "Many");
    Serve("a/Table.csv", "name,n\nrow,2");
    Start();
    EXPECT_EQ(Table().count, 99);

    RemoteConfigOverrides::SelectVariant("Table", "Override");
    // Applies the new choice without another download and announces a second time, which makes
    // `applied` 2.
    RemoteConfigOverrides::ApplyAndNotify();
    EXPECT_EQ(std::pair(Table().count, applied), std::pair(50, 2));
}

TEST_F(RemoteConfigTest, OfferVariantsWaitForTheOfferEngine) {
    FakeOfferEngine offers;
    app.Services().Bind(offers).As<IOfferEngine>();
    Assets::AddFile("RemoteConfigOverrides/Bare__offerSystem_shop.json", "[]");
    RemoteConfigOverrides::SelectVariant("offerSystem_shop", "Bare");
    Start();
    // The remote pass is over, but the chosen text is held back until the engine says it is ready.
    EXPECT_TRUE(offers.updates.empty());
    offers.BecomeReady();
    ASSERT_EQ(offers.updates.size(), 1u);
    // Only the shop section has a variant selected; the other two stay empty rather than being
    // sent as blank text.
    EXPECT_EQ(offers.updates[0], (IOfferEngine::SectionTexts{std::nullopt, std::nullopt, "[]"}));
}

using ShippedRemoteEntries = GameTest;

TEST_F(ShippedRemoteEntries, EveryAssetThatNamesARemoteFileIsListed) {
    std::vector<std::string> listed;
    for (const auto& entry : Asset<RemoteConfigSettings>::Load("RemoteConfigSettings")->remoteEntries)
        listed.push_back(entry->Path() + ".json");
    // Searches the shipped asset files themselves, so a new remote entry that nobody listed is
    // found. The count must be 1, which also catches an entry listed twice.
    for (const std::string& path : Assets::List("")) {
        if (!path.ends_with(".json") || !Contains(Assets::ReadFile(path), "\"remoteFileName\"")) continue;
        EXPECT_EQ(std::ranges::count(listed, path), 1) << path << " belongs in RemoteConfigSettings.json, once";
    }
}

}  // namespace
}  // namespace Kestrane
