/*
 * Plays whole battles in a row through the game's own screens and reports each as JSON. MenuPlayer
 * handles the menus and AutoPlayer the match, and each battle starts and ends on the home screen,
 * which is what lets Career chain them.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/match/flow/GameManager.h"
#include "Tools/drive/AutoPlayer.h"
#include "Tools/drive/MenuPlayer.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

Json Home(Driver& driver, const CommandArguments&) {
    MenuPlayer(driver).GoHome();
    return Json::Object{};
}

/// From the home screen and back to it. The balances are those after the result and what was done with them.
Json PlayBattle(Driver& driver, float skill) {
    MenuPlayer menus(driver);
    const int arena = menus.StartBattle();
    // The clock starts once the match is on and is read before the menus are tended, so the
    // seconds cover the match alone, in real time.
    const double start = Time::RealNow();
    AutoPlayer player(driver, skill);
    const bool won = player.PlayMatch();
    const auto [turns, inView, findable, limbOnly] = player.CountTurnStarts();
    const double seconds = Time::RealNow() - start;
    // Must be asked before Tend, which leaves the result screen. A won match skips the question.
    const bool comeback = !won && menus.OffersComebackPack();
    const Tending done = menus.Tend();

    Container& services = FindInScenes<GameManager>()->Object().Services();
    // The strength service may be absent, and power is then reported as 0.
    const auto strength = services.Find<IPlayerStrength>();
    return Json::Object{
        {"arena", arena + 1},
        {"won", won},
        {"seconds", seconds},
        {"trophies", services.Get<ITrophyProgress>().PlayerRating()},
        {"money", services.Get<IBalances>().GetValue(CurrencyType::Money)},
        {"power", strength ? strength->PlayerStrength().power : 0},
        {"chests", done.chests},
        {"level_ups", done.levelUps},
        {"equipped", done.equipped},
        {"merged", done.merged},
        {"claimed", done.claimed},
        {"comeback", comeback},
        {"videos", done.videos},
        {"bought", done.bought},
        {"skins", done.skins},
        {"boosters", done.boosters},
        {"ammo", done.ammo},
        {"turns", turns},
        {"in_view", inView},
        {"findable", findable},
        {"limb_only", limbOnly},
    };
}

Json Career(Driver& driver, const CommandArguments& arguments) {
    const double count = arguments.Number(0);
    const auto skill = float(arguments.Number(1));
    // StartBattle expects the home screen, so a match or pop-up left open is finished first.
    MenuPlayer(driver).GoHome();

    // The count is compared as a fraction, so 2.5 plays three battles, and zero or less gives an
    // empty list.
    Json::Array battles;
    while (double(battles.size()) < count) battles.push_back(PlayBattle(driver, skill));
    return Json::Object{{"battles", std::move(battles)}};
}

}  // namespace

void AddCareerCommands(CommandTable& table) {
    table.Add("home", "finishes the match and closes pop-ups until Play can be pressed", Home)
        .Add("career BATTLES SKILL",
             "plays that many battles, each in the highest unlocked arena, and between them watches timed videos, opens chests, levels "
             "up, equips, merges, claims, and buys chests, boosters, ammunition and skins with what play and videos earn",
             Career);
}

}  // namespace Kestrane
