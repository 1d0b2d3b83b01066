/*
 * Checks the balances of money and gems from storage to screen. A Currency keeps its true value in
 * LocalStorage and a display value that can lag behind while a reward is held for its flying
 * icons. Labels show a balance and lend their icon as the target of those flights, and the one
 * shown last takes it. The remaining tests cover what is reported as spending and how numbers are
 * shortened for the device's language.
 */
#include "Scripts/progression/currencies/Currency.h"

#include "Engine/core/AppOwned.h"
#include "Engine/platform/Device.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/opponents/BotRatingProvider.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/currencies/BalanceLabels.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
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
    // The fixture binds itself as the missions' port before a test makes its first currency.
    SpendReportTest() { app.Services().Bind<IWeeklyMissionProgress>(*this); }
    void ReportProgress(WeeklyMissionGoalType goalType, int amount) override { reports.emplace_back(goalType, amount); }
    // The type doubles as the save key, so money and gems keep separate balances.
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
    // One report out of four additions and a set: gains and gems leave no trace, and -120 arrives
    // as 120. The set lowers the balance from 380 to 10, yet that is no spend.
    EXPECT_EQ(reports, (std::vector<std::pair<WeeklyMissionGoalType, int>>{{WeeklyMissionGoalType::SpendCash, 120}}));
}

TEST_F(CurrencyTest, AHeldRewardIsStoredAtOnceAndShownOnceWhetherItsIconsLandOrNot) {
    money.AddForRewardAnimation(300, "test");
    money.AddForRewardAnimation(50, "test");
    money.AddForRewardAnimation(7, "test");
    EXPECT_EQ(LocalStorage::GetInt("money"), 357);
    // The full 357 is already stored, so a reward is not lost if its animation never runs.
    EXPECT_EQ(money.DisplayValue(), 0);
    money.PlayRewardAnimation({0, 0}, 300);
    // Killing the flight releases its 50 at once, while the other 300 are still on their way.
    money.PlayRewardAnimation({0, 0}, 50).Kill();
    EXPECT_EQ(money.DisplayValue(), 50);
    RunSeconds(3);
    // The 7 were never played, so they stay held back: 357 - 7 = 350.
    EXPECT_EQ(money.DisplayValue(), 350);
}

TEST_F(CurrencyTest, ASpendWhileARewardIsHeldNeverShowsLessThanNothing) {
    money.SetValue(100, false);
    money.AddForRewardAnimation(300, "test");
    money.Add(-350, "test");
    EXPECT_EQ(money.Value(), 50);
    // 300 of the balance of 50 are still held, which would show -250 without the limit at zero.
    EXPECT_EQ(money.DisplayValue(), 0);
    money.ReleaseDisplay(1000, false);
    EXPECT_EQ(money.DisplayValue(), 50) << "releasing more than is held holds nothing back";
}

TEST_F(CurrencyTest, ABalanceStartsFromWhatIsStoredAndFromNothingWhenThatIsBelowNothing) {
    // Each call spawns a new Currency, which reads the storage afresh as a new launch would.
    const auto load = [&](std::optional<int> stored) {
        if (stored) LocalStorage::SetInt("gems", *stored);
        return Spawn<Currency>(R"({"QVKAnalyticsHelper": {}, "Currency": {"saveKey": "gems", "currencyType": "Gem"}})").Value();
    };
    EXPECT_EQ(load(std::nullopt), 0);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(LocalStorage::GetInt("gems", -1), 0) << "what was read is stored";
    EXPECT_EQ(load(120), 120);
    // This has to come before the negative balance is loaded, which logs the very name it looks
    // for.
    EXPECT_FALSE(Logged("gems"));
    EXPECT_EQ(load(-40), 0);
    EXPECT_EQ(LocalStorage::GetInt("gems"), 0);
    EXPECT_TRUE(Logged("'gems' held -40"));
}

TEST_F(CurrencyTest, ABalanceSaturates) {
    // The sum of 4,000,000,000 does not fit an int, whose largest value is 2,147,483,647.
    for (int i = 0; i < 2; ++i) money.Add(2'000'000'000, "test");
    EXPECT_EQ(money.Value(), std::numeric_limits<int>::max());
}

/// The top bar's balance, and a screen over it, made apart as the game makes its screens, with a balance of its own.
struct BalanceLabelsTest : GameTest {
    // Only for the currencies' manager to hold.
    LevelsManager levels;
    BotRatingProvider bots;
    // Members are initialized in the order they are declared, and arguments before the call that
    // takes them. The inner Bind therefore registers the levels and bot ratings before the
    // RatingHelper is spawned, and the outer one registers the helper before the currencies below
    // are made.
    RatingHelper& rating = Bind(Spawn<RatingHelper>(R"({"RatingHelper": {"Rating": {"ID": "trophies"}}})", Bind(levels, bots)));
    SceneObject& game = Spawn(R"({"Canvas": {}, "PoolInstaller": {}, "QVKAnalyticsHelper": {}, "children": [
        {"name": "Money", "Currency": {"saveKey": "money", "uiAnimator": "."},
         "ResourceUIAnimator": {"poolConfig": "Config/Pools/FlyingMoney", "holder": ".", "target": "TopIcon"}},
        {"name": "Gems", "Currency": {"saveKey": "gems", "currencyType": "Gem"}},
        {"name": "Currencies", "CurrenciesManager": {"moneyCurrency": "Money", "gemCurrency": "Gems"}},
        {"name": "TopBar", "RectTransform": {}, "CurrencyUI": {"text": "TopValue", "icon": "TopIcon", "currency": "Money"}, "children": [
            {"name": "TopValue", "RectTransform": {}, "Text": {}}, {"name": "TopIcon", "RectTransform": {"anchor": "TopLeft", "size": 10}}]}]})");
    Currency& money = *game.Find("Money")->GetComponent<Currency>();
    // The screen starts hidden, with its icon in the corner opposite the top bar's, so a flight to
    // one cannot pass for a flight to the other. Passing Bound(game) binds the CurrenciesManager
    // before the label is made.
    SceneObject& map =
        Spawn(R"({"active": false, "RectTransform": {}, "CurrencyLabel": {"_label": "MapValue", "_icon": "MapIcon", "_currency": "Money"},
        "children": [{"name": "MapValue", "RectTransform": {}, "Text": {}}, {"name": "MapIcon", "RectTransform": {"anchor": "BottomRight", "size": 10}}]})",
              Bound(game));
    CurrencyLabel& label = *map.GetComponent<CurrencyLabel>();

    // Returns null so that it can stand as the parent argument of a Spawn: the helper gets no
    // parent, but the services are bound first.
    SceneObject* Bind(LevelsManager& levels, BotRatingProvider& bots) {
        app.Services().Bind(levels);
        app.Services().Bind(bots);
        return nullptr;
    }
    RatingHelper& Bind(RatingHelper& helper) {
        app.Services().Bind(helper);
        return helper;
    }
    SceneObject* Bound(SceneObject& currencies) {
        app.Services().Bind(*currencies.Find("Currencies")->GetComponent<CurrenciesManager>());
        return &currencies;
    }
    std::string Shown() const { return map.Find("MapValue")->GetComponent<Text>()->GetText(); }
    // Gives "nothing" when no label has lent its icon.
    std::string Aim() const { return money.IconRectTransform() ? money.IconRectTransform()->Object().Name() : "nothing"; }
};

TEST_F(BalanceLabelsTest, ALabelCountsToANewValueAndShowsItsBalanceWhenItComesBack) {
    money.SetValue(10, false);
    map.SetActive(true);
    EXPECT_EQ(Shown(), "10");
    label.SetText(510);
    RunSeconds(0.5f);
    // Halfway through a count of one second: 10 + 500 / 2 = 260. The margin of 30 allows for about
    // 0.06 s.
    EXPECT_NEAR(std::stoi(Shown()), 260, 30);

    // SetText changed just the label, so the balance is still 10, and that is what must be back
    // after hiding.
    map.SetActive(false);
    map.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(Shown(), "10") << "the count that was under way must not outlive the hiding";

    money.AddForRewardAnimation(20'000, "test");
    RunSeconds(1.5f);
    EXPECT_EQ(Shown(), "20K") << "it follows the balance, not what the top bar holds back";
}

// The rewards fly to the one balance that the player can see: a screen over the top bar takes them while it is up.
TEST_F(BalanceLabelsTest, RewardsFlyToTheIconOfTheLabelOnScreen) {
    EXPECT_EQ(Aim(), "TopIcon");
    map.SetActive(true);
    EXPECT_EQ(Aim(), "MapIcon");
    map.SetActive(false);
    EXPECT_EQ(Aim(), "TopIcon") << "the top bar takes them back when the screen over it goes";

    map.SetActive(true);
    money.AddForRewardAnimation(300, "test");
    money.PlayRewardAnimation({500, 500}, 300);
    // Measures how near the centre of an icon the closest flying image is at this moment. The
    // flying images lie under the Money object; while there are none, the result is the largest
    // float and leaves the minima below unchanged.
    const auto closest = [&](const char* icon) {
        const Vec2 centre = RectTransform::Of(*game.Find(icon)).ScreenRect().Center();
        float nearest = std::numeric_limits<float>::max();
        game.Find("Money")->ForEachInTree([&](SceneObject& flying) {
            if (flying.GetComponent<Image>()) nearest = std::min(nearest, glm::distance(Vec2(flying.Position()), centre));
        });
        return nearest;
    };
    float toMap = std::numeric_limits<float>::max(), toTop = toMap;
    // The nearest approach is gathered over two seconds of frames, because an icon may be gone
    // again once it has landed.
    for (int frame = 0; frame < 120; ++frame) {
        RunSeconds(1 / 60.0f);
        toMap = std::min(toMap, closest("MapIcon"));
        toTop = std::min(toTop, closest("TopBar/TopIcon"));
    }
    EXPECT_LT(toMap, 20) << "the icons land on the map's balance";
    EXPECT_GT(toTop, 200) << "and not on the covered top bar";

    // The map is still up here, so the order of showing decides, not which screen lies on top.
    game.Find("TopBar")->SetActive(false);
    game.Find("TopBar")->SetActive(true);
    EXPECT_EQ(Aim(), "TopIcon") << "shown last, it aims again";
    // The map's screen is a child of this object, so both labels go at once.
    game.SetActive(false);
    EXPECT_EQ(Aim(), "nothing") << "with no label on screen the animator's own target stays";
}

TEST(FormatHelper, ShortensToSignificantDigitsInTheDevicesLanguage) {
    struct Case {
        const char* language;
        int64_t value;
        const char* text;
    };
    // The unit is chosen before rounding, which is why 999999 becomes 1000k and not 1.0M. Language
    // and region set the decimal sign and the letter for a billion: Brazilian Portuguese has B,
    // European Portuguese G.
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
    // This test has no fixture, so it opens the application scope itself before it sets a device
    // language.
    const AppScope scope;
    for (const Case& c : cases) {
        Device::SetLanguage(c.language);
        EXPECT_EQ(FormatHelper::FormatNumber(c.value, 2), c.text) << c.language;
    }
    EXPECT_EQ(FormatHelper::Grouped(1234567), "1 234 567");
}

}  // namespace
}  // namespace Kestrane
