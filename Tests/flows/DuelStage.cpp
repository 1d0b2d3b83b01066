/*
 * Builds a match scene from inline JSON and supplies the services it needs, so that duels run
 * without menus. The constructor launches an empty scene, registers the installer and the
 * fighters, and only then loads the stage, which depends on both. Tests then call BeginMatch,
 * often followed by ExposeBot and ShootAt, and use WaitFor to follow the states.
 */
#include "Tests/flows/DuelStage.h"

#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/pools/PoolSystem.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/input/InputManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Tools/drive/AutoPlayer.h"

namespace Kestrane {
namespace {

// The two effect controllers come from the stage's "Services" object, the other three from its
// templates.
class DuelStageInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.BindFromScene<ChromaticAberrationController>();
        container.BindFromScene<VignetteController>();
        container.BindFromScene<GameManager>();
        container.BindFromScene<LevelsManager>();
        container.BindFromScene<InputManager>();
    }
};

// Keys such as "DuelStageInstaller" name component types, so that type must be registered before
// this scene is loaded.
constexpr std::string_view Stage = R"({
    "DuelStageInstaller": {}, "PoolInstaller": {"defaultPoolHolder": "."},
    "children": [
        {"name": "Services", "ChromaticAberrationController": {}, "VignetteController": {}, "AudioManager": {}, "QVKAnalyticsHelper": {}},
        {"use": "Templates/Game/Match"},
        {"use": "Templates/Startup/LoadingTransition"}]})";

// Fixes both sides' numbers, independent of progress or arena. At 100 health and 30 damage, three
// plain hits leave 10 and the fourth kills.
class Fighters : public IPlayerStrength, public IOpponentProfile {
    FighterStrength PlayerStrength() const override { return {DuelStage::Damage, 100, 0}; }
    const EnemyBehaviourConfig& CurrentEnemyBehaviourConfig() override {
        return *Asset<EnemyBehaviourConfig>::Load("Config/Bots/Presets/Sharp");
    }
    int EnemyHealth() const override { return 100; }
    int EnemyDamage() const override { return DuelStage::Damage; }
    bool ShowSemiWallhackArea() const override { return false; }
};

}  // namespace

DuelStage::DuelStage() {
    options.firstScene = "Empty";
    Launch();
    AppOwned<Registry>().Components<DuelStageInstaller>();
    AppOwned<Container>().BindNew<Fighters>().As<IPlayerStrength, IOpponentProfile>();
    Assets::AddFile("Scenes/DuelStage.json", std::string(Stage));
    Scenes::Unload("Empty");
    game = Scenes::Load("DuelStage").GetComponentInChildren<GameManager>();
    // Runs one frame before subscribing, so state changes during the scene's start are not
    // recorded in states.
    Player().Step();
    game->OnStateChanged.Subscribe(game, [this](GameState state) { states.push_back(state); });
    // Changes the loaded asset itself, which makes the player shoot first. A test that wants the
    // random toss turns it on again before BeginMatch.
    Asset<FirstShooterRandomizationConfig>::Load("Config/Match/FirstShooterRandomizationConfig")->isEnabled = false;
}

// Goes through the start of a match by hand, from the toss to the first turn. To play again in the
// same test, set the state to Menu first.
void DuelStage::BeginMatch(int arena) {
    game->DetermineFirstShooter();
    game->Restart();
    game->LoadLevel(arena);
    game->SetupLoadout();
    Player().Wait(0.5);
    game->BeginMatch();
}

void DuelStage::ExposeBot(float x) {
    Enemy& bot = game->HidingEnemy();
    // Comes first, so that no running routine moves the bot away again.
    bot.StopAllRoutines();
    bot.SetPose(0, 1);
    bot.MoveRelease(0);
    bot.Object().SetPosition({x, 0, bot.Object().Position().z});
    for (SceneObject* prop : Scenes::World().Find("EnemySide")->Children()) prop->SetActive(false);
    // Lets the pose settle before a test reads where the head is.
    Player().Wait(0.5);
}

void DuelStage::ShootAt(Vec3 point) { AutoPlayer(Player(), 1).ShootAt(point); }

// Aims at the middle of the collider, as a bone's own position may lie at its joint. The bone must
// have a collider.
Vec3 DuelStage::CentreOf(Rigidbody& bone) { return bone.GetComponent<Collider>()->WorldBounds().center; }

// Returns the seconds it took, which tests compare with expected durations. It looks at the
// current state, so it returns at once if that state is already there.
double DuelStage::WaitFor(GameState state, double timeout) {
    return Player().WaitUntil([&] { return game->State() == state; }, EnumName(state), timeout);
}

}  // namespace Kestrane
