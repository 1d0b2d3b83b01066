/*
 * Drives the analytics helper through short battle histories and compares the events it sends,
 * mostly as one flat line of text per event. The facts about the game come from a single stub
 * bound under nine interfaces, so a test changes a field of the stub and the next event shows it.
 * Launch counts, wins and the player's level live in LocalStorage, where a test writes the past it
 * needs before it acts. A battle runs from the mission snapshot through the LegacyAnalytics level
 * calls to a flush, which sends the details event that the level's end left pending.
 */
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

#include "Engine/core/Format.h"
#include "Engine/platform/Files.h"
#include "Scripts/foundation/analytics/LegacyAnalytics.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct GameFacts final : Tracked,
                         ISelectedArena,
                         ILoadedLevel,
                         ITrophyProgress,
                         IOpponentName,
                         IBalances,
                         IPlayerStrength,
                         IBotStrength,
                         IBattleRecord,
                         ITutorialLevel {
    int arena = 0;
    bool tutorial = false;
    // Blank until a test fills it, which is why events sent outside a battle are expected with an
    // empty battle_uuid.
    BattleFacts battle;

    int CurrentLevelIndex() const override { return arena; }
    std::string LevelTemplateName() const override { return "Docks"; }
    int VariantCounter() const override { return 4; }
    int PlayerRating() const override { return 120; }
    std::optional<UserSegment> TryGetUserSegmentTrophyProgress() const override { return UserSegment{1, 40, 0, 120, 300}; }
    std::string OpponentNickname() const override { return "Wren"; }
    // Money and the other currencies give different amounts, so swapped balances would show in
    // user_state as sc and hc.
    int GetValue(CurrencyType type) const override { return type == CurrencyType::Money ? 500 : 7; }
    FighterStrength PlayerStrength() const override { return {20, 100, 2000}; }
    FighterStrength BotStrength() const override { return {18, 90, 1620}; }
    std::string BotPresetName() const override { return "Easy"; }
    BattleFacts CurrentBattle() const override { return battle; }
    bool IsTutorialLevel() const override { return tutorial; }
};

class QVKAnalyticsHelperTest : public GameTest {
protected:
    QVKAnalyticsHelperTest() {
        // The stub is bound itself, not a copy: tests alter its fields after this point and expect
        // the helper to see the new values.
        app.Services()
            .Bind(game)
            .As<ISelectedArena, ILoadedLevel, ITrophyProgress, IOpponentName, IBalances, IPlayerStrength, IBotStrength, IBattleRecord,
                ITutorialLevel>();
        analytics.Inject(app.Services());
    }

    /// The last event as "name key=value ...", with texts quoted and without the player's state.
    std::string Last() const {
        // Needs at least one recorded event, because back() on an empty list is undefined.
        std::string text = events.back().name;
        for (const auto& [key, value] : events.back().parameters) {
            text += " " + key;
            // Quotes mark texts, so item_level='3' and amount=3 differ in type as well as in
            // value. The player's state is shown by its key alone, which still pins its place
            // among the parameters.
            if (key != "user_state") text += "=" + (value.IsString() ? "'" + value.AsString() + "'" : value.Dump());
        }
        return text;
    }
    std::string MissionPair() {
        // Entering the shop is just a handy menu event that carries both numbers. Each call adds
        // an event, so a test that counts events must allow for it.
        analytics.ShopEntered();
        return Format("{0}/{1}", events.back().parameters["missionID"].Dump(), events.back().parameters["miniMissionID"].Dump());
    }

    GameFacts game;
    // Bound to the shared instance before the constructor body runs, so Inject can already use it
    // there.
    QVKAnalyticsHelper& analytics = *QVKAnalyticsHelper::Instance();
};

TEST_F(QVKAnalyticsHelperTest, ABattleIsReportedFromStartToDetails) {
    // The duration has a fraction on purpose: 41.9 seconds must come out as dur 41, cut off and
    // not rounded.
    game.battle = {.uuid = "id",
                   .index = 8,
                   .duration = TimeSpan::FromSeconds(41.9),
                   .shootingRounds = 3,
                   .hidingRounds = 2,
                   .headshots = 2,
                   .shotFirst = true,
                   .player = {BoosterType::ExtraBullet, SpecialAmmoType::Tnt, "p"},
                   .bot = {.combatJson = "b"},
                   .round = {5, true, CombatDamageSource::DirectBullet, BodyPart::Legs, "r"}};
    analytics.BeginBattleMissionSnapshot();
    LegacyAnalytics::LevelStarted();
    // The state is one text and not a nested object, so the order of its keys is part of what is
    // checked.
    EXPECT_EQ(EventsNamed("missionStarted").at(0)["user_state"], Json(R"({"tr":120,"sc":500,"hc":7,"atk":20,"hp":100,"pw":2000})"));
    LegacyAnalytics::LevelCompleted();
    // Both events must carry equal parameters, so finishing the level must not move the mission
    // numbers on.
    EXPECT_EQ(EventsNamed("miniLevelCompleted"), EventsNamed("miniLevelStarted"));
    analytics.RoundCompleted();
    EXPECT_EQ(Last(),
              "roundCompleted missionID=1 miniMissionID=1 round=5 shooter='player' hit_type='hand_shot' battle_uuid='id' "
              "battle_index=8 round_combat='r'");
    analytics.FlushPendingMiniLevelDetails();
    // The second flush must send nothing. The five events are missionStarted, miniLevelStarted,
    // miniLevelCompleted, roundCompleted and one details event.
    analytics.FlushPendingMiniLevelDetails();
    EXPECT_EQ(Last(),
              "miniLevelCompletedDetails missionID=1 miniMissionID=1 uniqueLevelID=5 areaName='Docks' opponentName='Wren' "
              "win_streak=0 hs_tournament_id=0 hs_tournament_place=0 user_state "
              R"(bot_state='{"atk":18,"hp":90,"pw":1620,"cls":"Easy"}' battle_uuid='id' battle_index=8 )"
              R"(battle_meta='{"rt":5,"rp":3,"dur":41,"fs":1,"te":0}' user_buffs='{"booster":"extrabullet","bullet":"tnt"}' )"
              R"(bot_buffs='{"booster":"none","bullet":"default"}' user_combat='p' bot_combat='b')");
    EXPECT_EQ(events.size(), 5u);
    // The win is stored with the battle's two headshots, under the arena's number counted from
    // one: arena 0 is MissionId 1.
    EXPECT_EQ(LocalStorage::GetString("missionLaunchesKey"), R"({"MissionsData":[{"MissionId":1,"Launches":1,"Wins":1,"Headshots":2}]})");
}

TEST_F(QVKAnalyticsHelperTest, MenuEventsKeepTheLastBattlesNumberInItsArena) {
    // Six earlier launches make the next battle number 7.
    LocalStorage::SetString("missionLaunchesKey", R"({"MissionsData":[{"MissionId":1,"Launches":6,"Wins":4,"Headshots":0}]})");
    analytics.BeginBattleMissionSnapshot();
    LegacyAnalytics::LevelFail();
    EXPECT_EQ(MissionPair(), "1/7");
    game.arena = 1;
    // Arena 1 has no stored launches, so it starts at 1. Going back to arena 0 must bring back 7,
    // not 8, since no new battle has begun there.
    EXPECT_EQ(MissionPair(), "2/1");
    game.arena = 0;
    EXPECT_EQ(MissionPair(), "1/7");
    analytics.BeginBattleMissionSnapshot();
    EXPECT_EQ(MissionPair(), "1/8");
    // Seven played is the six stored plus the one that failed. Battle 8 has begun but not ended,
    // so it is not counted, and the failure leaves the wins at 4.
    analytics.MissionCompleted(0);
    EXPECT_TRUE(
        Last().starts_with("missionCompleted missionID=1 mini_missions_played=7 mini_missions_won=4 areaName='Docks' headShots=false"));
}

TEST_F(QVKAnalyticsHelperTest, TheTutorialBotHasNoFigures) {
    // The stub still answers "Wren" and 18/90/1620, so the expected name and zeros can come only
    // from the tutorial flag.
    game.tutorial = true;
    LegacyAnalytics::LevelFail();
    analytics.FlushPendingMiniLevelDetails();
    const Json details = EventsNamed("miniLevelFailedDetails").at(0);
    EXPECT_EQ(details["opponentName"], Json("tutorial_bot"));
    EXPECT_EQ(details["bot_state"], Json(R"({"atk":0,"hp":0,"pw":0,"cls":"tutorial_bot"})"));
}

TEST_F(QVKAnalyticsHelperTest, PickupsAreOneEventAType) {
    TurnCollectibleReport report{.Turn = 2};
    // The three values are spawned, collected and factor, as the expected text shows. Nothing of
    // this type was collected, yet it still gets an event of its own.
    report.GetOrCreate(CurrencyType::Trophy, DangerLevel::Safe) = {1, 0, 0};
    report.GetOrCreate(CurrencyType::Money, DangerLevel::High) = {2, 1, 0.5f};
    // The second danger level of Money joins the same event: the factors add up, 0.5 + 0.25 =
    // 0.75, while the counts stay apart by level.
    report.GetOrCreate(CurrencyType::Money, DangerLevel::Medium) = {1, 1, 0.25f};
    analytics.MiniLevelPickups(report);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Last(),
              "miniLevelPickups round=2 missionID=1 miniMissionID=1 battle_uuid='' battle_index=1 type='Money' "
              "total_collected_factor=0.75 high_spawned=2 high_collected=1 medium_spawned=1 medium_collected=1 user_state");
}

TEST_F(QVKAnalyticsHelperTest, OptionalParametersAndDefaultAcquisitions) {
    LocalStorage::SetLevel(3);
    analytics.ItemAction("merged", AnalyticsItem{.id = "Cap", .slot = GearSlot::Hat, .rarity = GearRarity::Rare, .level = 2, .health = 40});
    // Without an item nothing is sent, so the last event is still the merge. There the item's
    // level 2 is reported as '3', and the stored level 3 gives battle_index 4.
    analytics.ItemAction("received", std::nullopt);
    EXPECT_EQ(
        Last(),
        "itemAction action_type='merged' item_id='Cap' item_type='Hat' item_level='3' item_rarity='Rare' item_ATK='0' "
        "item_HP='40' source_type='' amount=3 acquired_by='' acquired_details='' battle_index=4 missionID=1 miniMissionID=1 user_state");
    analytics.SendCurrencyTransactionDetails(50, "earn", "win", "Money", "victory_screen");
    EXPECT_EQ(
        Last(),
        "currencyTransactionDetails amount=50 transaction_type='earn' source='win' currency='Money' location='victory_screen' "
        "source_level=0 acquired_by='gameplay' acquired_details='' missionID=1 miniMissionID=1 user_state battle_uuid='' battle_index=4");
    // A string literal converts to bool more readily than to a string class, so this also pins
    // that a name is not taken for the avatar flag.
    analytics.ProfileSubmit("Ash");
    EXPECT_EQ(Last(), "profileSubmitted missionID=1 nameSelected='Ash'");
    analytics.ProfileSubmit(true);
    EXPECT_EQ(Last(), "profileSubmitted missionID=1 avatarSelected=true");
}

TEST_F(QVKAnalyticsHelperTest, TheSegmentIsSetOnTheFirstFrame) {
    RunFrames();
    // The whole file is parsed as one value, so the segment is expected to be the only line
    // written.
    const Json line = Json::Parse(Files::Read(Files::DataFolder() / "analytics.jsonl").value());
    EXPECT_EQ(line["property"], Json("custom_segment_name"));
    EXPECT_EQ(line["value"], Json("1;40;0;120;300"));
}

TEST_F(QVKAnalyticsHelperTest, RateUsIsOfferedOnceOnAVictoryAfterElevenBattles) {
    const auto offers = [this] { return std::ranges::count(logLines, "QVKRateUs::Popup"); };
    // Level 10 with a victory and level 11 with a defeat each meet one condition alone and must
    // offer nothing. The next victory makes the offer, and the one after it must not repeat it.
    LocalStorage::SetLevel(10);
    LegacyAnalytics::LevelCompleted();
    LocalStorage::SetLevel(11);
    LegacyAnalytics::LevelFail();
    EXPECT_EQ(offers(), 0);
    LegacyAnalytics::LevelCompleted();
    LegacyAnalytics::LevelCompleted();
    EXPECT_EQ(offers(), 1);
}

}  // namespace
}  // namespace Kestrane
