/*
 * Checks how a bot's power becomes health and damage, which rating row a win streak selects, and
 * what name, portrait and flag an opponent shows. The tests share the shipped BotsData, whose
 * settings one of them overwrites. Recent picks pass from one picker to the next through
 * LocalStorage, under bot_persona_state_v1, so a test can read that record or plant a bad one.
 */
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/opponents/BotProfileHelper.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/search/SearchUI.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct OpponentsTest : GameTest {
    BotsData& data = *Asset<BotsData>::Load("Config/Opponents/BotsData");
};

TEST_F(OpponentsTest, PowerSplitsIntoHealthAndDamageWithFloorsAndWithoutOverflow) {
    const auto split = [](int power, float exponent) {
        const FighterStrength strength = EnemyBehaviourProvider::SplitPower(power, exponent);
        return std::array{strength.health, strength.damage, strength.power};
    };
    // 100000^0.6 is 1000, the health. In the next case 1000^0.5 is only about 32, so the expected
    // 100 is the floor on health, and the resulting power rises to 3189.
    EXPECT_EQ(split(100000, 0.6f), (std::array{1000, 88, 100232}));
    EXPECT_EQ(split(1000, 0.5f), (std::array{100, 28, 3189}));
    EXPECT_EQ(split(2'000'000'000, 1)[2], std::numeric_limits<int>::max());
}

TEST_F(OpponentsTest, AStreakBeyondTheTableTakesItsEndAndAGapItsFirstRow) {
    const std::vector<BotRatingOffset> rows{{0}, {-2}, {3}};
    // The first row, 0, is neither the lowest nor the highest, so the fallback shows: -4 ends at
    // -2 and 5 at 3, but 1 has no row and takes 0.
    for (const auto& [streak, row] : {std::pair{5, 3}, {-4, -2}, {1, 0}, {3, 3}}) EXPECT_EQ(ForWinStreak(rows, streak).WinStreak, row);
}

TEST_F(OpponentsTest, NoNameOrPortraitComesBackSoonEvenAcrossLaunches) {
    for (const bool personaPicker : {true, false}) {
        data.settings = {.isEnabled = personaPicker,
                         .visibilityFullChance = 1,
                         .visibilityNameOnlyChance = 0,
                         .visibilityPictureOnlyChance = 0,
                         .visibilityNoneChance = 0};
        std::set<std::string> names;
        std::set<int> portraits;
        for (int launch = 0; launch < 100; ++launch) {
            // A new helper stands for a new launch: what it knows of earlier picks has to come
            // from storage.
            const OpponentInfo opponent = BotProfileHelper(data).GenerateOpponent();
            names.insert(opponent.Nickname());
            portraits.insert(opponent.Avatar());
        }
        EXPECT_EQ(portraits.size(), 100u);
        EXPECT_TRUE(!personaPicker || names.size() == 100u);
    }
    EXPECT_EQ(Json::Parse(LocalStorage::GetString("bot_persona_state_v1"))["recentNames"].Items().size(), 50u);
}

TEST_F(OpponentsTest, ThePickerSurvivesABadRecordAndARegionThatNobodyIsFrom) {
    // Entry 9999 lies beyond the stated pool of 200, and no persona comes from ZZ. A pick must
    // still come back.
    LocalStorage::SetString("bot_persona_state_v1", R"({"poolSize": 200, "recentNames": [9999]})");
    const RegionData nowhere{"Nowhere", {"ZZ"}};
    const OpponentInfo hidden = PersonaPicker(data).Pick(BotPersonaMode::Anonymous, &nowhere);
    EXPECT_NE(TakeErrors(), "");
    EXPECT_TRUE(hidden.Nickname().starts_with("Player_"));
    EXPECT_EQ(hidden.Avatar(), 0);
}

TEST_F(OpponentsTest, EveryPersonaHasAPortraitAFlagARegionAndAPlaceOnTheMap) {
    const auto& countries = Spawn<CountryCentroidProvider>(R"({"CountryCentroidProvider": {}})");
    for (const BotPersona& persona : data.Personas) {
        const OpponentInfo opponent(persona, BotPersonaMode::Full);
        EXPECT_TRUE(opponent.AvatarSprite() && opponent.Flag() && data.GetRegion(persona.CountryCode) &&
                    countries.TryGetCountry(persona.CountryCode))
            << persona.Nickname;
    }
    // The lower-case code must find its country too.
    EXPECT_NEAR(countries.TryGetCountry("fr")->Latitude, 46.6, 1);
}

}  // namespace
}  // namespace Kestrane
