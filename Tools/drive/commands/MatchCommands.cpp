/*
 * Lets a script watch and play a match: read its figures, wait for a state, play it to the result
 * or fire one shot. The handlers take parsed arguments and answer with a JSON object; a wrong
 * state name, or a shot outside aiming, throws DriverError instead. No pointer to the GameManager
 * is kept between commands, since scenes come and go; it is looked up when a command needs it.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Tools/drive/AutoPlayer.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

// None also stands for a match that is not there, so callers can compare states without a null
// check.
GameState CurrentState() {
    const GameManager* game = FindInScenes<GameManager>();
    return game ? game->State() : GameState::None;
}

/// Before the game's scene is up, everything reads as zero.
Json State(Driver&, const CommandArguments&) {
    const GameManager* game = FindInScenes<GameManager>();
    // Services are reached through the match while there is one and through the world otherwise.
    // Any of them may be missing, hence the fallback for each below.
    Container& services = (game ? game->Object() : Scenes::World()).Services();
    const auto tutorial = services.Find<ITutorialLevel>();
    const auto trophies = services.Find<ITrophyProgress>();
    const auto balances = services.Find<IBalances>();
    return Json::Object{
        {"state", EnumName(CurrentState())},
        {"tutorial", tutorial && tutorial->IsTutorialLevel()},
        {"player_health", game ? game->Player().Health() : 0},
        {"enemy_health", game ? game->HidingEnemy().Health() : 0},
        {"trophies", trophies ? trophies->PlayerRating() : 0},
        {"money", balances ? balances->GetValue(CurrencyType::Money) : 0},
        {"gems", balances ? balances->GetValue(CurrencyType::Gem) : 0},
        {"time_scale", Time::Scale()},
    };
}

Json UntilState(Driver& driver, const CommandArguments& arguments) {
    const std::string& name = arguments.Text(0);
    const auto wanted = ParseEnum<GameState>(name);
    if (!wanted) throw DriverError("no such state: " + name);
    const double timeout = arguments.Seconds(1, Driver::DefaultTimeout);
    // The state is looked up anew at each check, so the wait may begin before the match's scene
    // exists.
    return Json::Object{{"seconds", driver.WaitUntil([&] { return CurrentState() == *wanted; }, "state " + name, timeout)}};
}

Json Autoplay(Driver& driver, const CommandArguments& arguments) {
    const double start = Time::RealNow();
    AutoPlayer player(driver, float(arguments.Number(0)));
    const bool won = player.PlayMatch();
    // These names bind by position, so their order must follow the fields that CountTurnStarts
    // returns.
    const auto [turns, inView, findable, limbOnly] = player.CountTurnStarts();
    return Json::Object{{"won", won},           {"seconds", Time::RealNow() - start},
                        {"turns", turns},       {"in_view", inView},
                        {"findable", findable}, {"limb_only", limbOnly}};
}

/// Aims by a drag as a player would, so the shot goes wherever the rifle's sway and the scope take it.
Json Shoot(Driver& driver, const CommandArguments& arguments) {
    const GameManager* game = FindInScenes<GameManager>();
    if (!game || game->State() != GameState::Aiming) throw DriverError("the player is not aiming");
    // Skill 1 is the top of the range that autoplay takes.
    AutoPlayer(driver, 1).ShootAt({arguments.Number(0), arguments.Number(1), arguments.Number(2)});
    return Json::Object{};
}

}  // namespace

void AddMatchCommands(CommandTable& table) {
    table.Add("state", "tells the match state, both healths and the balances", State)
        .Add("until state NAME [SECONDS]", "runs until the match is in that state", UntilState)
        .Add("autoplay SKILL", "plays the running match by touches, with a skill from 0 to 1, until its result", Autoplay)
        .Add("shoot X Y Z", "while aiming, drags the scope onto that point of the world and fires", Shoot);
}

}  // namespace Kestrane
