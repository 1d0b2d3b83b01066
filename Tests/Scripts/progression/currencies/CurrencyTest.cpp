#include "Scripts/progression/currencies/Currency.h"

#include "Engine/core/AppOwned.h"
#include "Engine/platform/Device.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/progression/currencies/BalanceLabels.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct CurrencyTest : GameTest {
    Currency& money = Spawn<Currency>(
        R"({"Canvas": {}, "PoolInstaller": {}, "QVKAnalyticsHelper": {}, "Currency": {"saveKey": "money", "uiAnimator": "."},
        "ResourceUIAnimator": {"poolConfig": "Config/Pools/FlyingMoney", "holder": ".", "target": "."}})");
};

/// Records what the weekly missions are told.
struct SpendReportTest : GameTest, Tracked, IWeeklyMissionProgress {
    SpendReportTest() { app.Services().Bind<IWeeklyMissionProgress>(*this); }
    void ReportProgress(WeeklyMissionGoalType goalType, int amount) override { reports.emplace_back(goalType, amount); }
    Currency& Make(std::string_view type) {
        return Spawn<Currency>(
            fmt::format(R"({{"QVKAnalyticsHelper": {{}}, "Currency": {{"saveKey": "{0}", "currencyType": "{0}"}}}})", type));
    }
    std::vector<std::pair<WeeklyMissionGoalType, int>> reports;
};

TEST_F(SpendReportTest, OnlyMoneySpentCountsForTheMissionsAndAsAPositiveAmount) {
    Currency& money = Make("Money");
    Currency& gems = Make("Gem");
    money.Add(500, "test");
    gems.Add(50, "test");
    money.Add(-120, "test");
    gems.Add(-30, "test");
    money.SetValue(10, false);  // A developer command sets; it does not spend.
    EXPECT_EQ(reports, (std::vector<std::pair<WeeklyMissionGoalType, int>>{{WeeklyMissionGoalType::SpendCash, 120}}));
}

TEST_F(CurrencyTest, AHeldRewardIsStoredAtOnceAndShownOnceWhetherItsIconsLandOrNot) {
    money.AddForRewardAnimation(300, "test");
    money.AddForRewardAnimation(50, "test");
    money.AddForRewardAnimation(7, "test");
    EXPECT_EQ(LocalStorage::GetInt("money"), 357);
    EXPECT_EQ(money.DisplayValue(), 0);
    money.PlayRewardAnimation({0, 0}, 300);
    money.PlayRewardAnimation({0, 0}, 50).Kill();
    EXPECT_EQ(money.DisplayValue(), 50);
    RunSeconds(3);
    EXPECT_EQ(money.DisplayValue(), 350);
}

TEST_F(CurrencyTest, ASpendWhileARewardIsHeldNeverShowsLessThanNothing) {
    money.SetValue(100, false);
    money.AddForRewardAnimation(300, "test");
    money.Add(-350, "test");
    EXPECT_EQ(money.Value(), 50);
    EXPECT_EQ(money.DisplayValue(), 0);
    money.ReleaseDisplay(1000, false);
    EXPECT_EQ(money.DisplayValue(), 50) << "releasing more than is held holds nothing back";
}

TEST_F(CurrencyTest, ABalanceStartsFromWhatIsStoredAndFromNothingWhenThatIsBelowNothing) {
    const auto load = [&](std::optional<int> stored) {
        if (stored) LocalStorage::SetInt("gems", *stored);
        return Spawn<Currency>(R"({"QVKAnalyticsHelper": {}, "Currency": {"saveKey": "gems", "currencyType": "Gem"}})").Value();
    };
    EXPECT_EQ(load(std::nullopt), 0);
    EXPECT_EQ(LocalStorage::GetInt("gems", -1), 0) << "what was read is stored";
    EXPECT_EQ(load(120), 120);
    EXPECT_FALSE(Logged("gems"));
    EXPECT_EQ(load(-40), 0);
    EXPECT_EQ(LocalStorage::GetInt("gems"), 0);
    EXPECT_TRUE(Logged("'gems' held -40"));
}

TEST_F(CurrencyTest, ABalanceSaturates) {
    for (int i = 0; i < 2; ++i) money.Add(2'000'000'000, "test");
    EXPECT_EQ(money.Value(), std::numeric_limits<int>::max());
}

TEST_F(CurrencyTest, ALabelCountsToANewValueAndShowsItsBalanceWhenItComesBack) {
    auto& label = Spawn<CurrencyLabel>(R"({"Canvas": {}, "RectTransform": {}, "Text": {},
        "CurrencyLabel": {"_label": ".", "_icon": ".", "_currency": {"ID": "tokens", "m_default": 10}}})");
    const auto shown = [&] { return std::stoi(label.GetComponent<Text>()->GetText()); };
    EXPECT_EQ(shown(), 10);
    label.SetText(510);
    RunSeconds(0.5f);
    EXPECT_NEAR(shown(), 260, 30);

    label.Object().SetActive(false);
    label.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(shown(), 10) << "the count that was under way must not outlive the hiding";
}

TEST(FormatHelper, ShortensToSignificantDigitsInTheDevicesLanguage) {
    struct Case {
        const char* language;
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {"en-US", 999, "999"},
        {"en-US", 1000, "1.0k"},
        {"en-US", -1500, "-1.5k"},
        {"en-US", 12345, "12k"},
        {"en-US", 999999, "1000k"},
        {"en-US", 2'500'000, "2.5M"},
        {"en-GB", 1'000'000'000, "1.0B"},
        {"de-DE", 1'000'000'000, "1,0G"},
        {"de-DE", -1500, "-1,5k"},
        {"ru-RU", 1'500'000'000, "1,5B"},
        {"pt-BR", 1'000'000'000, "1,0B"},
        {"pt-PT", 1'000'000'000, "1,0G"},
        {"ja-JP", 1'000'000'000, "1.0G"},
        {"en-US", 3'000'000'000'000, "3.0T"},
    };
    const AppScope scope;
    for (const Case& c : cases) {
        Device::SetLanguage(c.language);
        EXPECT_EQ(FormatHelper::FormatNumber(c.value, 2), c.text) << c.language;
    }
    EXPECT_EQ(FormatHelper::Grouped(1234567), "1 234 567");
}

}  // namespace
}  // namespace Kestrane
