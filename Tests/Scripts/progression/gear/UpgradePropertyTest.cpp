/*
 * Checks the three upgrades of an UpgradeManager: how their levels are loaded, stored, announced
 * and paid for, and where their icons come from. The fixture is itself the wallet, so the tests
 * set the balance directly and read back what was spent. Make creates a manager from JSON and can
 * run a callback before injection, which is when the stored levels are loaded. Tests that need a
 * stored level therefore write it before they call Make.
 */
#include "Scripts/progression/gear/UpgradeProperty.h"

#include "Engine/ui/Sprite.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// Three levels each, and a key of its own for each upgrade.
constexpr std::string_view Upgrades = R"({
  "healthUpgrade": {"upgradeData": {"levelsData": [{"Value": 100, "Price": 50}, {"Value": 120, "Price": 80}, {"Value": 150, "Price": 0}]},
                    "saveKey": "hp", "UpgradeTypeKey": "Health"},
  "damageUpgrade": {"upgradeData": {"levelsData": [{"Value": 25, "Price": 60}, {"Value": 30, "Price": 90}, {"Value": 40, "Price": 0}]},
                    "saveKey": "atk", "UpgradeTypeKey": "Damage"},
  "incomeUpgrade": {"upgradeData": {"levelsData": [{"Value": 1, "Price": 70}, {"Value": 1.5, "Price": 100}, {"Value": 2, "Price": 0}]},
                    "saveKey": "inc", "UpgradeTypeKey": "Income"},
  "statIcons": [{"UpgradeType": "Health", "Icon": "Icons/health"}, {"UpgradeType": "Damage", "Icon": "Icons/damage"}]
})";

// Acts as the wallet and as the subscriber to the level events. Spend does not check the balance,
// so any refusal has to come from CanUpgrade.
struct UpgradePropertyTest : GameTest, Tracked, IWallet {
    // Bound before any manager is made, so that injection finds a wallet.
    UpgradePropertyTest() { app.Services().Bind<IWallet>(*this); }

    int Money() const override { return money; }
    int Trophies() const override { return 0; }
    void Spend(int amount, const std::string& reason) override {
        money -= amount;
        spent.emplace_back(amount, reason);
    }

    /// A manager as a scene makes it; `beforeInjection` sees it with its fields read and nothing loaded.
    UpgradeManager& Make(std::string_view fields = Upgrades, const std::function<void(UpgradeManager&)>& beforeInjection = nullptr) {
        // The callback runs while the component is being added, so the fields are filled before
        // injection uses them.
        return SceneObject::Create("Strength", &Scenes::Persistent()).AddComponent<UpgradeManager>([&](UpgradeManager& manager) {
            Populate(manager, Json::Parse(fields), JsonForm::Authored);
            if (beforeInjection) beforeInjection(manager);
        });
    }

    int money = 0;
    // Each payment with its reason, in the order made.
    std::vector<std::pair<int, std::string>> spent;
};

TEST_F(UpgradePropertyTest, ALevelIsKeptAsSetAndTakesTheNearestLevelsDataWhenPastEitherEnd) {
    UpgradeProperty& health = Make().GetProperty(UpgradeType::Health);
    std::vector<std::pair<int, LevelData>> raised;
    health.OnLevelUp.Subscribe(this, [&](int level, const LevelData& data) { raised.emplace_back(level, data); });
    // The table has levels 0 to 2. Level -2 takes the data of level 0 and level 7 that of level 2,
    // yet the level itself is stored unclamped.
    const struct {
        int level;
        LevelData data;
    } cases[] = {{-2, {100, 50}}, {0, {100, 50}}, {1, {120, 80}}, {2, {150, 0}}, {7, {150, 0}}};
    for (const auto& [level, data] : cases) {
        health.SetLevel(level);
        EXPECT_EQ(health.CurrentLevel(), level);
        EXPECT_EQ(health.CurrentLevelData(), data) << level;
        // The fallback of -99 is none of the levels tried, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(LocalStorage::GetInt("hp", -99), level);
        EXPECT_EQ(raised.back(), std::make_pair(level, data));
    }
    // One event for each SetLevel, and none from merely reading the level or its data.
    EXPECT_EQ(raised.size(), std::size(cases));
}

TEST_F(UpgradePropertyTest, EachUpgradeLoadsAndSavesUnderItsOwnKey) {
    LocalStorage::SetInt("hp", 2);
    LocalStorage::SetInt("atk", 1);
    {
        UpgradeManager& upgrades = Make();
        // Nothing is stored for Income, so it starts at level 0.
        for (const auto& [type, level] : {std::pair{UpgradeType::Health, 2}, {UpgradeType::Damage, 1}, {UpgradeType::Income, 0}}) {
            EXPECT_EQ(upgrades.GetProperty(type).UpgradeTypeKey(), type);
            EXPECT_EQ(upgrades.GetProperty(type).CurrentLevel(), level) << EnumName(type);
        }
        EXPECT_EQ(upgrades.GetProperty(UpgradeType::Damage).CurrentLevelData(), (LevelData{30, 90}));
        upgrades.GetProperty(UpgradeType::Damage).SetLevel(2);
        upgrades.GetProperty(UpgradeType::Income).ResetLevel();
    }
    // Health was only read, so its stored level is as before.
    EXPECT_EQ(LocalStorage::GetInt("hp"), 2);
    EXPECT_EQ(LocalStorage::GetInt("atk"), 2);
    // ResetLevel writes a 0 even though the level was 0 already. Without that write the fallback
    // of -1 would come back.
    EXPECT_EQ(LocalStorage::GetInt("inc", -1), 0);

    // A second manager has only the storage to go by, so it shows that the levels outlive the
    // first one.
    UpgradeManager& again = Make();
    EXPECT_EQ(again.GetProperty(UpgradeType::Health).CurrentLevel(), 2);
    EXPECT_EQ(again.GetProperty(UpgradeType::Damage).CurrentLevelData(), (LevelData{40, 0}));
    again.GetProperty(UpgradeType::Health).ResetLevel();
    EXPECT_EQ(again.GetProperty(UpgradeType::Health).CurrentLevelData(), (LevelData{100, 50}));
    EXPECT_EQ(LocalStorage::GetInt("hp", -1), 0);
}

TEST_F(UpgradePropertyTest, ALevelUpNeedsThePriceOfThePresentLevelAndPaysIt) {
    LocalStorage::SetInt("hp", 1);
    UpgradeProperty& health = Make().GetProperty(UpgradeType::Health);
    // Level 1 costs 80, so a balance of 79 is one short and 80 is just enough. The last round
    // leaves 500 in the wallet for the purchase below.
    for (const auto& [balance, can] : {std::pair{0, false}, {79, false}, {80, true}, {500, true}}) {
        money = balance;
        EXPECT_EQ(health.CanUpgrade(), can) << balance;
    }
    // Pays 80, the price at level 1, and not the 0 listed at level 2. That leaves 500 - 80 = 420.
    health.LevelUp();
    EXPECT_EQ(spent, (std::vector<std::pair<int, std::string>>{{80, "upgrade_ui"}}));
    EXPECT_EQ(money, 420);
    EXPECT_EQ(health.CurrentLevel(), 2);
    EXPECT_EQ(LocalStorage::GetInt("hp"), 2);
    const std::vector<Json> sent = EventsNamed("currencyTransactionDetails");
    ASSERT_EQ(sent.size(), 1u);
    // The event gives the amount as a negative number, and as source_level the level reached, not
    // the one paid from.
    for (const auto& [name, value] : {std::pair{"amount", Json(-80)},
                                      {"transaction_type", Json("spend")},
                                      {"source", Json("character_upgrade")},
                                      {"currency", Json("Money")},
                                      {"location", Json("upgrade_ui")},
                                      {"source_type", Json("Health")},
                                      {"source_level", Json(2)}}) {
        EXPECT_EQ(sent[0][name], value) << name;
    }
}

TEST_F(UpgradePropertyTest, LevelsAreLoadedOnceOnInjectionInTheOrderHealthDamageIncomeAndThenGivenTheirServices) {
    LocalStorage::SetInt("hp", 1);
    LocalStorage::SetInt("inc", 2);
    std::vector<std::pair<UpgradeType, int>> loaded;
    UpgradeManager& upgrades = Make(Upgrades, [&](UpgradeManager& manager) {
        // Subscribes in the reverse of the expected order, so the order of the events must come
        // from the loading itself.
        for (const UpgradeType type : {UpgradeType::Income, UpgradeType::Damage, UpgradeType::Health}) {
            manager.OnLevelUp(type).Subscribe(this, [&loaded, type](int level, const LevelData&) { loaded.emplace_back(type, level); });
        }
    });
    // Damage has no stored level and is still announced, at level 0.
    EXPECT_EQ(loaded,
              (std::vector<std::pair<UpgradeType, int>>{{UpgradeType::Health, 1}, {UpgradeType::Damage, 0}, {UpgradeType::Income, 2}}));

    // Changed behind the manager's back. If a property read the storage again, Health would now
    // show level 5.
    LocalStorage::SetInt("hp", 5);
    money = 100;
    EXPECT_EQ(upgrades.GetProperty(UpgradeType::Health).CurrentLevel(), 1) << "the stored level is read once";
    // Income stands at level 2, where the price is 0, so a balance of 100 covers it.
    EXPECT_TRUE(upgrades.GetProperty(UpgradeType::Income).CanUpgrade());
    // Neither of the questions above may raise a further event.
    EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(UpgradePropertyTest, AStatsIconComesFromItsEntryAndAMissingOneIsAnError) {
    UpgradeManager& upgrades = Make();
    EXPECT_EQ(upgrades.GetStatIcon(UpgradeType::Health), Asset<Sprite>::Load("Icons/health"));
    EXPECT_EQ(upgrades.GetStatIcon(UpgradeType::Damage), Asset<Sprite>::Load("Icons/damage"));
    EXPECT_EQ(TakeErrors(), "");
    // The statIcons list has no entry for Income, so the result is an empty asset besides the
    // logged error.
    EXPECT_FALSE(upgrades.GetStatIcon(UpgradeType::Income));
    EXPECT_EQ(TakeErrors(), "Income has no icon\n");

    // Damage is listed twice here. The upgrades get one empty level each, since only the icons
    // matter.
    UpgradeManager& twice =
        Make(R"({"statIcons": [{"UpgradeType": "Damage", "Icon": "Icons/damage"}, {"UpgradeType": "Damage", "Icon": "Icons/money"}],
        "healthUpgrade": {"upgradeData": {"levelsData": [{}]}}, "damageUpgrade": {"upgradeData": {"levelsData": [{}]}},
        "incomeUpgrade": {"upgradeData": {"levelsData": [{}]}}})");
    // The first entry wins. A doubled icon is logged but, unlike a missing one, still gives a
    // sprite.
    EXPECT_EQ(twice.GetStatIcon(UpgradeType::Damage), Asset<Sprite>::Load("Icons/damage"));
    EXPECT_EQ(TakeErrors(), "Damage has more than one icon\n");
}

}  // namespace
}  // namespace Kestrane
