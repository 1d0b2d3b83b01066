/*
 * Plays duels on small levels built from JSON and checks how the bot hides, moves between covers,
 * picks targets and ends its turn. A test first chooses the level and adjusts the shared bot
 * settings, then begins a match, and often returns to the menu before the next one. Hiding is
 * judged by counting the bot's visible pixels, and shooting by sampling the bot's state until the
 * game leaves Hiding.
 */
#include <set>

#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/match/bots/vision/BotHidingVision.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Tests/flows/DuelStage.h"

namespace Kestrane {
namespace {

using enum GameState;

class BotTest : public DuelStage {
protected:
    /// The next match is played on a level with these props.
    static void UseLevel(std::string_view enemyProps, std::string_view playerProps = "") {
        // The doubled braces are fmt's escape for single ones; only the empty pairs take the
        // props. Props are listed in the order given, which a test may rely on when it picks a
        // child by index.
        const std::string level =
            fmt::format(R"({{"use": "Templates/Levels/Level", "with": {{"enemy": [{}], "player": [{}]}}}})", enemyProps, playerProps);
        // The three variants get the same content, so it makes no difference which of them a match
        // loads.
        for (int variant = 1; variant <= 3; ++variant) Assets::AddFile(fmt::format("Levels/Harbour{}.json", variant), level);
    }
    static std::string Prop(std::string_view path, float x) {
        return fmt::format(R"({{"use": "Templates/{}", "position": [{}, 0, 0]}})", path, x);
    }
    // Gives the loaded asset itself and not a copy, so a test that writes through it changes the
    // settings in place. It must do so before the match or turn that should feel the change.
    static EnemyBehaviourConfig& Preset() { return *Asset<EnemyBehaviourConfig>::Load("Config/Bots/Presets/Sharp"); }

    Enemy& Hider() { return game->HidingEnemy(); }
    float HiderX() { return Hider().Object().Position().x; }

    int VisiblePixels() {
        // The count comes from a routine that needs the game to keep running, so the result
        // arrives through the callback while WaitUntil plays on. The optional tells "not counted
        // yet" from a count of zero, which is a valid answer for a well hidden bot.
        std::optional<int> pixels;
        auto& vision = *FindInScenes<BotHidingVision>();
        const float z = Hider().Object().Position().z;
        vision.StartRoutine(vision.CountEnemyVisiblePixels(Hider().MoveBounds(), z, z, [&](int count) { pixels = count; }));
        Player().WaitUntil([&] { return pixels.has_value(); }, "the pixel count");
        return *pixels;
    }
    bool IsHidden() { return VisiblePixels() <= BotHidingVision::FORGIVING_VISIBLE_PIXEL_THRESHOLD; }

    /// Returns once the bot's lead-in has begun, with the player at x.
    Enemy& BeginBotTurn(float x) {
        BeginMatch();
        // Setting the state directly skips the player's own shot. The player is moved only once
        // Hiding has really begun, and keeps its depth while x is replaced.
        game->SetState(Hiding);
        WaitFor(Hiding);
        game->Player().Object().SetPosition({x, 0, game->Player().Object().Position().z});
        return game->CurrentEnemy();
    }
    /// What the bot chose to shoot at until its turn was over.
    std::set<BotShootingState> WatchTurn(const Enemy& shooter) {
        std::set<BotShootingState> chosen;
        // The comma first records the current state and then tests for the end, so every poll adds
        // a sample, the last one included. The set keeps one of each, which answers whether a
        // state occurred but not when or how often.
        Player().WaitUntil([&] { return chosen.insert(shooter.CurrentShootingState()), game->State() != Hiding; }, "the turn's end");
        return chosen;
    }
};

// A quick bot is in cover before the veil sinks. A clumsy one may still be on its way, so that a new player who looks can catch it,
// but it gets there within a few seconds.
TEST_F(BotTest, EndsTheLeadInHiddenAtTheFastestPaceAndSoonAfterAtTheSlowest) {
    // These must be copies: the loop overwrites the shared Sharp preset with one or the other, and
    // a reference to it would lose the original values.
    const EnemyBehaviourConfig sharp = Preset(), clumsy = *Asset<EnemyBehaviourConfig>::Load("Config/Bots/Presets/Clumsy");
    for (int match = 0; match < 60; ++match) {
        const bool quick = match % 2;
        Preset() = quick ? sharp : clumsy;
        // Even matches use the clumsy settings and odd ones the sharp. Dividing by 12 gives the
        // values 0 to 4 for twelve matches each, so both paces are tried six times with every
        // value.
        BeginMatch(match / 12);
        WaitFor(Aiming);
        if (!quick) Player().WaitUntil([&] { return Hider().CurrentHidingState() == BotHidingState::InCover; }, "cover", 8);
        EXPECT_TRUE(IsHidden()) << "match " << match << " on " << FindInScenes<LevelsManager>()->LevelTemplateName();
        game->SetState(Menu);
    }
}

TEST_F(BotTest, EachSearchFindsTheOnlyCover) {
    UseLevel(Prop("Covers/HarbourWall", 3));
    auto& config = *Asset<BotHidingConfig>::Load("Config/Bots/BotHidingConfig");
    for (const auto& [enabled, faster] : {std::pair{true, true}, {true, false}, {false, false}}) {
        config.isEnabled = enabled;
        config.UseFasterAlgorithm = faster;
        BeginMatch();
        Player().WaitUntil([&] { return Hider().CurrentHidingState() == BotHidingState::InCover; }, "cover", 10);
        Player().Wait(0.5);
        // The wall stands at x = 3, so the bot must settle between 1.8 and 4.2.
        EXPECT_NEAR(HiderX(), 3, 1.2) << enabled << faster;
        EXPECT_TRUE(IsHidden()) << enabled << faster;
        game->SetState(Menu);
    }
}

TEST_F(BotTest, RidesAlongBehindMovingCover) {
    UseLevel(Prop("Props/Rail", -3.5f));
    for (int match = 0; match < 4; ++match) {
        BeginMatch();
        WaitFor(Aiming);
        // The bounds start as a single point and grow with each look, so their width is the
        // distance the bot has covered. Forty looks 0.3 s apart follow it for 12 s; a width above
        // 3.5 shows that it really rode along and did not just stand hidden.
        Bounds travelled{Hider().Object().Position()};
        int exposed = 0;
        for (int look = 0; look < 40; ++look) {
            Player().Wait(0.3);
            travelled.Encapsulate(Hider().Object().Position());
            exposed += !IsHidden();
        }
        EXPECT_GT(travelled.size.x, 3.5f);
        EXPECT_EQ(exposed, 0);
        game->SetState(Menu);
    }
}

TEST_F(BotTest, LeavesCoverThatIsGoneAndPanicsWhenNoneIsLeft) {
    UseLevel(Prop("Covers/HarbourWall", -2.5f) + "," + Prop("Covers/HarbourWall", 2.5f));
    BeginMatch();
    WaitFor(Aiming);
    SceneObject& side = FindInScenes<LevelController>()->EnemySide->Object();
    const float first = Sign(HiderX());
    // The left wall was listed first, so it is child 0. A bot at about -2.5 has sign -1, loses
    // child 0 and is then expected near +2.5.
    side.Child(first < 0 ? 0 : 1).Destroy();
    Player().Wait(8);
    EXPECT_NEAR(HiderX(), -first * 2.5f, 1.2);
    EXPECT_TRUE(IsHidden());

    const float second = HiderX();
    side.DestroyChildren();
    Player().Wait(4);
    EXPECT_NEAR(HiderX(), second, 0.05) << "with nowhere to go it stays";
    // Losing the last cover does not move the bot by itself; it takes this new search, with
    // nothing to find, to make it panic.
    Hider().FindAndMoveToCover(false);
    Player().Wait(1);
    EXPECT_TRUE(Hider().IsPanicking());
}

TEST_F(BotTest, HitsAnExposedPlayer) {
    UseLevel(Prop("Covers/HarbourWall", 3), Prop("Covers/HarbourWall", 3));
    for (const float x : {-6.0f, -2.0f, 0.0f, 6.0f}) {
        EXPECT_TRUE(WatchTurn(BeginBotTurn(x)).contains(BotShootingState::PlayerVisible)) << x;
        EXPECT_EQ(game->State(), HittedPlayer) << x;
        game->SetState(Menu);
    }
}

TEST_F(BotTest, ShootsAtCoverAndBarrelsWhileItSeesNobody) {
    UseLevel(Prop("Covers/HarbourWall", 3) + "," + Prop("Props/Barrel", -5), Prop("Covers/HarbourWall", 0) + "," + Prop("Props/Barrel", 6));
    // With the chance at 1, the barrel does not depend on a lucky roll. The player stands at 0,
    // behind the wall there, so the bot has no one in sight.
    Preset().ChanceToExplosiveBarrel = 1;
    const std::set<BotShootingState> chosen = WatchTurn(BeginBotTurn(0));
    EXPECT_TRUE(chosen.contains(BotShootingState::ExplosiveBarrel));
    EXPECT_TRUE(chosen.contains(BotShootingState::RandomCoverPoint));
    EXPECT_FALSE(FindInScenes<LevelController>()->EnemySide->Object().GetComponentInChildren<ExplosiveBarrel>()->IsExploded());
    // An exploded barrel may already be gone from the scene, so finding none counts as exploded
    // too.
    const auto* barrel = FindInScenes<LevelController>()->PlayerSide->Object().GetComponentInChildren<ExplosiveBarrel>();
    EXPECT_TRUE(!barrel || barrel->IsExploded());
}

TEST_F(BotTest, GuessesWhereAPlayerWhoWasSeenHasGone) {
    UseLevel(Prop("Covers/HarbourWall", 3), Prop("Covers/HarbourWall", 0));
    const Enemy& shooter = BeginBotTurn(4);
    Player().WaitUntil([&] { return shooter.PlayerSeenThisTurn(); }, "being seen");
    // Multiplying by (0, 1, 1) clears x and keeps the rest: the player goes from 4 to 0, behind
    // the wall.
    game->Player().Object().SetPosition(game->Player().Object().Position() * Vec3(0, 1, 1));
    EXPECT_TRUE(WatchTurn(shooter).contains(BotShootingState::PlayerSemiWallhack));
}

TEST_F(BotTest, ALaserThatNeverArrivesStillEndsTheTurn) {
    UseLevel(Prop("Covers/HarbourWall", 3), Prop("Covers/HarbourWall", -5));
    // With both speeds at zero the laser cannot travel to a target, so the turn has to end in
    // another way. The two positions try it with the player in the open at 5 and behind the wall
    // at -5.
    Preset().AimSpeedOnTargetSeen = Preset().AimSpeedOnTargetNotSeen = 0;
    for (const float x : {5.0f, -5.0f}) {
        WatchTurn(BeginBotTurn(x));
        EXPECT_TRUE(Contains(TakeErrorsOfPlay(), "Auto shot\n")) << x;
        // Taking the errors above emptied them, so a message found after these 12 s could only
        // come from a timer left running.
        Player().Wait(12);
        EXPECT_FALSE(Contains(TakeErrorsOfPlay(), "Auto shot")) << "no timer outlives the turn";
        game->SetState(Menu);
    }
}

TEST_F(BotTest, APlayerWhoKeepsSteppingInAndOutOfSightStillEndsTheTurn) {
    UseLevel(Prop("Covers/HarbourWall", 3), Prop("Covers/HarbourWall", 0));
    Preset().AimSpeedOnTargetSeen = Preset().AimSpeedOnTargetNotSeen = 0;
    const Enemy& shooter = BeginBotTurn(4);
    Player().WaitUntil([&] { return shooter.PlayerSeenThisTurn(); }, "being seen");
    SceneObject& player = game->Player().Object();
    const Vec3 seen = player.Position(), hidden = seen * Vec3(0, 1, 1);
    // Even steps hide the player and odd ones show it, every 0.7 s. The limit of 60 steps, about
    // 42 s, keeps the test finite if the turn never ends, and the state check after the loop then
    // fails.
    for (int step = 0; step < 60 && game->State() == Hiding; ++step) {
        player.SetPosition(step % 2 ? seen : hidden);
        Player().Wait(0.7);
    }
    EXPECT_NE(game->State(), Hiding);
    EXPECT_TRUE(Contains(TakeErrorsOfPlay(), "Auto shot\n"));
}

}  // namespace
}  // namespace Kestrane
