/*
 * Stages a bot alone in the open during the player's turn, then checks which of its body parts the
 * sight reports, both as in view now and as within reach by turning the scope. The fixture does
 * the staging, and the first two tests change one condition at a time, such as cover or scope
 * bounds, before asking again. The last test hands the same staging to the simulated player and
 * reads its record of the turns.
 */
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Scripts/foundation/effects/VeilController.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/weapons/PlayerRifle.h"
#include "Tests/flows/DuelStage.h"
#include "Tools/drive/AutoPlayer.h"
#include "Tools/drive/Sight.h"

namespace Kestrane {
namespace {

using enum GameState;

class SightTest : public DuelStage {
protected:
    /// The player's turn, with the veil sunk and the bot standing alone in the open at x.
    void AimAtBotStandingAt(float x) {
        BeginMatch();
        WaitFor(Aiming);
        ExposeBot(x);
    }
    LevelController& Level() { return *FindInScenes<LevelsManager>()->CurrentLevel(); }
    static void WallAt(float x) {
        SceneObject& wall = Template::Load("Templates/Covers/HarbourWall")->Instantiate(Scenes::World().Find("EnemySide"));
        wall.SetLocalPosition({x, 0, 0});
    }

    Sight sight{*game};
};

TEST_F(SightTest, ShowsTheBotInTheScopeAndNothingThatStandsBehindAPropOrTheVeil) {
    AimAtBotStandingAt(0);
    EXPECT_EQ(sight.InView().size(), game->HidingEnemy().BodyParts().size());
    EXPECT_EQ(sight.WithinReach().size(), game->HidingEnemy().BodyParts().size());

    Level().EnemySide->ShowVeil();
    Player().Step();
    EXPECT_TRUE(sight.InView().empty()) << "the veil stands in front of the whole bot";
    EXPECT_TRUE(sight.WithinReach().empty());
    // The veil is switched off before the wall goes up, so that the empty lists below are the
    // wall's doing alone.
    Level().EnemySide->Veil->Object().SetActive(false);

    WallAt(0);
    Player().Wait(0.2);
    EXPECT_TRUE(sight.InView().empty()) << "a wall is in front of the standing bot";
    EXPECT_TRUE(sight.WithinReach().empty());
}

TEST_F(SightTest, ABotBesideTheScopeCanOnlyBeFoundByTurningIt) {
    AimAtBotStandingAt(5);
    EXPECT_TRUE(sight.InView().empty());
    EXPECT_FALSE(sight.WithinReach().empty());

    Level().ScopeBounds = {4, 1};
    game->GetPlayerRifle().SetBounds(Level().ScopeBounds);
    // The bot has not moved since the check above; the narrower bounds alone empty this list.
    EXPECT_TRUE(sight.WithinReach().empty()) << "the scope cannot turn far enough";
}

TEST_F(SightTest, TheSimulatedPlayerSearchesForABotThatIsOutOfViewAndShootsIt) {
    AimAtBotStandingAt(-5);
    AutoPlayer player(Player(), 1);
    EXPECT_TRUE(player.PlayMatch());
    ASSERT_FALSE(player.TurnStarts().empty());
    // The first turn's record is the one that describes the staged position, before any shot has
    // been exchanged.
    EXPECT_FALSE(player.TurnStarts().front().inView);
    EXPECT_TRUE(player.TurnStarts().front().findable);
    EXPECT_FALSE(player.TurnStarts().front().limbOnly);
    EXPECT_GT(MatchInfo::Current().PlayerCombat.dmg, 0);
}

}  // namespace
}  // namespace Kestrane
