/*
 * Plays duels on the bare stage and checks the order and timing of turns, the damage, the match
 * statistics and the movement controls. Tests steer both sides directly: Blast, OnOutOfAmmo and
 * SetState cut a turn short where its natural end doesn't matter. The inherited states list gives
 * the exact sequence, and the seconds returned by WaitFor give the durations.
 */
#include <set>

#include "Engine/scene/Scenes.h"
#include "Engine/ui/CanvasGroup.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/flow/WinStreakCounter.h"
#include "Scripts/match/weapons/PlayerRifle.h"
#include "Tests/flows/DuelStage.h"

namespace Kestrane {
namespace {

using enum GameState;

class DuelTest : public DuelStage {
protected:
    // A point above the bot, for spending rounds without hitting anything.
    static constexpr Vec3 Sky{0, 4, 50};

    void BeginAiming() {
        BeginMatch();
        WaitFor(Aiming);
    }
    // Any opacity above zero counts as closed, so this is also true while the wipe is still fading
    // in or out. Inactive objects are searched too, because the wipe may be switched off.
    static bool IsWipeClosed() {
        return Scenes::World().Find("LoadingTransition")->GetComponentInChildren<CanvasGroup>(Inactive::Include)->Alpha() > 0;
    }
    // Deals an exact amount to the chest without a bullet, so neither aim nor the headshot bonus
    // plays a part.
    static void Blast(Body& body, int damage) {
        body.Hit(*body.Chest().GetComponent<BodyPartHandler>(), damage, CombatDamageSource::ExplosiveBarrel);
    }
};

TEST_F(DuelTest, TurnsAlternateOnTime) {
    BeginMatch();
    Do("tap 270 600");
    EXPECT_EQ(MatchInfo::Current().PlayerCombat.sf, 0) << "the rifle is empty during the countdown";
    EXPECT_NEAR(WaitFor(Aiming), 3, 0.15);

    // Three misses use up the magazine, which ends the turn without the shot clock.
    for (int shot = 0; shot < 3; ++shot) ShootAt(Sky);
    EXPECT_NEAR(WaitFor(PrepareHiding), 1.5, 0.05);
    EXPECT_NEAR(WaitFor(Hiding), 1, 0.05);
    Player().Wait(1);
    Blast(game->Player(), 10);
    EXPECT_NEAR(WaitFor(PrepareAiming), 3.5, 0.05);
    WaitFor(Aiming);
    Blast(game->HidingEnemy(), 10);
    // The sequence below has no PrepareHiding between HittedEnemy and this Hiding.
    EXPECT_NEAR(WaitFor(Hiding), 1.5, 0.05);
    EXPECT_EQ(states,
              (std::vector{PrepareAiming, Aiming, PrepareHiding, Hiding, HittedPlayer, PrepareAiming, Aiming, HittedEnemy, Hiding}));
    EXPECT_FALSE(game->Player().RagdollActive());
}

TEST_F(DuelTest, AHeadshotAlwaysLandsThroughTheBulletCamera) {
    // Each spot is at another distance, so the prediction falls on another point of a physics step.
    for (const float x : {-5.4f, -3.0f, 0.0f, 1.7f, 4.4f}) {
        BeginAiming();
        ExposeBot(x);
        ShootAt(CentreOf(game->HidingEnemy().Head()));
        // HittedEnemy is announced while the bullet is still flying: time is slowed to 0.4 and the
        // bot still has its 100 health. The damage arrives later.
        WaitFor(HittedEnemy, 1);
        EXPECT_EQ(Time::Scale(), 0.4f);
        EXPECT_EQ(game->HidingEnemy().Health(), 100);
        WaitFor(PrepareHiding);
        // A headshot counts double: 100 - 2 * 30 = 40.
        EXPECT_EQ(game->HidingEnemy().Health(), 100 - 2 * Damage) << x;
        EXPECT_EQ(MatchInfo::Current().PlayerHeadshots(), 1);
        EXPECT_EQ(Time::Scale(), 1);
        // Ends this match so that the next pass can begin a new one. The headshot count is 1 in
        // every pass, so the statistics start afresh with each match.
        game->SetState(Menu);
    }
}

TEST_F(DuelTest, TheWipeWaitsForTheLastRoundsHeadshot) {
    BeginAiming();
    // Two of the three rounds go into the sky, which makes the headshot below the last one.
    ShootAt(Sky);
    ShootAt(Sky);
    Player().Wait(1.1);  // The bot reconsiders its cover a second after each shot.
    ExposeBot(1);
    ShootAt(CentreOf(game->HidingEnemy().Head()));
    // The ragdoll marks the moment of the hit itself, from which the 1.5 seconds are measured.
    Player().WaitUntil([&] { return game->HidingEnemy().RagdollActive(); }, "the hit");
    const float hitAt = Time::Now();
    EXPECT_FALSE(IsWipeClosed());
    WaitFor(PrepareHiding);
    EXPECT_NEAR(Time::Now() - hitAt, 1.5f, 0.05f);
}

TEST_F(DuelTest, AShotAtTheFallenBotDoesNotRestartTheTurns) {
    BeginAiming();
    ExposeBot(0);
    ShootAt(CentreOf(game->HidingEnemy().Head()));
    Player().Wait(0.3);
    // Kills the bot shortly after the shot, without waiting for HittedEnemy.
    game->HidingEnemy().Kill();
    WaitFor(Victory);
    // Leaves time for a late turn change to show; Victory must remain the last state, with no
    // HittedEnemy before it.
    Player().Wait(6);
    EXPECT_EQ(states, (std::vector{PrepareAiming, Aiming, Victory}));
}

TEST_F(DuelTest, AMatchEndsOnceAndOpensTheWipe) {
    const WinStreakCounter streak(*game);
    BeginAiming();
    // Ends the turn so that the wipe begins to close, and the fatal blasts then land during the
    // change of turns.
    game->OnOutOfAmmo();
    Player().WaitUntil(IsWipeClosed, "the wipe");
    Blast(game->HidingEnemy(), 500);
    // Must change nothing: the damage stays at 500, not 1000, and the match counts as one win.
    Blast(game->HidingEnemy(), 500);
    EXPECT_NEAR(WaitFor(Victory), 1, 0.05);
    Player().Wait(3);
    EXPECT_FALSE(IsWipeClosed());
    EXPECT_EQ(game->State(), Victory);
    EXPECT_EQ(LocalStorage::GetLevel(), 1);
    EXPECT_EQ(MatchInfo::Current().PlayerCombat.xdmg, 500);
    EXPECT_EQ(streak.CurrentWinStreak(), 1);

    std::vector<int> streaks;
    // Raises the results directly, starting from the streak of 1 won above. A change of fortune
    // first goes to 0: 1 becomes 0 after a defeat, then -1 and -2, and a victory at -2 gives 0,
    // not -1.
    for (const Event<>* result : {&game->OnDefeat, &game->OnDefeat, &game->OnDefeat, &game->OnVictory}) {
        (*result)();
        streaks.push_back(LocalStorage::GetInt("WinStreakSaveKey"));
    }
    EXPECT_EQ(streaks, (std::vector{0, -1, -2, 0}));
}

TEST_F(DuelTest, AStateSetByASubscriberBeginsItsTurnOnce) {
    BeginAiming();
    game->OnStateChanged.Subscribe(game, [&](GameState state) {
        // Changes the state from inside its own announcement. The second shooting round must be
        // counted once, giving 2, and the interrupted change must not carry on afterwards.
        if (state == PrepareHiding) game->SetState(PrepareAiming);
    });
    game->SetState(Hiding);
    EXPECT_EQ(MatchInfo::Current().PlayerShootingRounds, 2);
    Player().Wait(2);
    EXPECT_EQ(game->State(), PrepareAiming);
}

TEST_F(DuelTest, TheShotClockEndsTheTurn) {
    // Changed before the match begins. No shot is fired, so the clock has to end the turn, and the
    // 4 in the sum below is this limit.
    Asset<ShotClockConfig>::Load("Config/Match/ShotClockConfig")->turnLimit = 4;
    BeginAiming();
    EXPECT_NEAR(WaitFor(PrepareHiding), 4 + 3 + 0.5, 0.1);
    EXPECT_EQ(MatchInfo::Current().PlayerShotClockExpireCount, 1);
}

TEST_F(DuelTest, TheSecondShooterGetsAGoldenRound) {
    Asset<FirstShooterRandomizationConfig>::Load("Config/Match/FirstShooterRandomizationConfig")->isEnabled = true;
    // Plays matches until both outcomes of the toss have been seen, so their number varies. The
    // loop's last step returns to the menu between them.
    for (std::set<bool> tosses; tosses.size() < 2; game->SetState(Menu)) {
        BeginMatch();
        const MatchInfo& match = MatchInfo::Current();
        tosses.insert(match.PlayerShotFirst);
        // Skips the first shooter's turn, so the side that shoots second is up; the check then
        // picks that side's record.
        game->SetState(match.PlayerShotFirst ? Hiding : PrepareAiming);
        WaitFor(match.PlayerShotFirst ? Hiding : Aiming);
        EXPECT_EQ((match.PlayerShotFirst ? match.BotCombat : match.PlayerCombat).sa, 4);
    }
}

TEST_F(DuelTest, TheStickWalksCrouchesAndCrawls) {
    BeginMatch();
    game->SetState(Hiding);
    WaitFor(Hiding);
    PlayerController& player = game->Player();
    Do("down 0 270 900");
    Do("move 0 400 700");
    // Lets the walk get going before it is measured; then 1 unit in half a second means 2 units
    // per second.
    Player().Wait(0.7);
    const float x = player.Object().Position().x;
    Player().Wait(0.5);
    EXPECT_NEAR(player.Object().Position().x - x, 1, 0.1f);

    Do("move 0 270 900");
    Player().Wait(0.9);
    EXPECT_EQ(player.CurrentHeight(), 0.5f);
    Do("move 0 270 1100");
    Player().Wait(0.5);
    EXPECT_EQ(player.CurrentHeight(), 0.25f);
    // Checks that the body really went down, not just the height value.
    EXPECT_LT(CentreOf(player.Head()).y, 0.6f);
}

TEST_F(DuelTest, KeysWalkAndStepThroughTheStances) {
    BeginMatch();
    game->SetState(Hiding);
    Do("key S");
    // Fed in directly so that the key stays held; S above is one press, which lowers the stance by
    // one step.
    InputFeed::KeyDown(Key::A);
    Player().Wait(1.5);
    EXPECT_EQ(game->Player().CurrentHeight(), 0.5f);
    EXPECT_LT(game->Player().Object().Position().x, -1);
}

TEST_F(DuelTest, TwoHeadshotsThroughCoverWin) {
    // Two walls, so that the bot still has one to settle behind once the first shot has holed the other.
    const std::string walls = R"({"use": "Templates/Levels/Level", "with": {"enemy": [
        {"use": "Templates/Covers/HarbourWall", "position": [-3, 0, 0]}, {"use": "Templates/Covers/HarbourWall", "position": [3, 0, 0]}]}})";
    // Gives all three files the same walls, so it doesn't matter which of them is loaded. This
    // must happen before BeginMatch loads the level.
    for (int variant = 1; variant <= 3; ++variant) Assets::AddFile(fmt::format("Levels/Harbour{}.json", variant), walls);
    BeginMatch();
    for (int turn = 0; turn < 2; ++turn) {
        WaitFor(Aiming);
        // ShootAt takes a fixed point, so the bot must have stopped moving before its head is
        // located.
        Player().WaitUntil([&] { return game->HidingEnemy().CurrentHidingState() == BotHidingState::InCover; }, "the bot to settle");
        Player().Wait(0.5);
        ShootAt(CentreOf(game->HidingEnemy().Head()));
        WaitFor(turn == 0 ? Hiding : Victory);
        // One point of damage ends the bot's turn early and brings back the player's.
        if (turn == 0) Blast(game->Player(), 1);
    }
    // Two headshots of 60 make 120, though the bot had 100 health.
    EXPECT_EQ(MatchInfo::Current().PlayerCombat.dmg, 4 * Damage) << "overkill counts in full";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DuelTest, APlayerWhoStaysInTheOpenLoses) {
    BeginMatch();
    for (SceneObject* prop : Scenes::World().Find("PlayerSide")->Children()) prop->SetActive(false);
    // Each pass gives up the player's turn and stands through the bot's. The limit of twelve keeps
    // a bot that never hits from looping forever.
    for (int turn = 0; turn < 12 && !game->IsGameOver(); ++turn) {
        WaitFor(Aiming);
        game->OnOutOfAmmo();
        WaitFor(Hiding);
        // The states combine as flags, so one wait covers both a survived turn and the end of the
        // match.
        Player().WaitUntil([&] { return HasAny(game->State(), PrepareAiming | Defeat); }, "the end of the bot's turn");
    }
    EXPECT_EQ(game->State(), Defeat);
    // Health stops at zero: four hits of 30 would otherwise leave -20.
    EXPECT_EQ(Do("state")["player_health"], Json(0));
}

}  // namespace
}  // namespace Kestrane
