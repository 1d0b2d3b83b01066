/*
 * Declares console rows whose callbacks reach straight into the game's services. `OnCreate`
 * declares them tab by tab; the callbacks do their work later, when a row is used or read, so they
 * look up the state of that moment. Services that `Inject` takes as optional are tested before
 * use, the required ones are not. Only the quick win and quick lose span several frames: a routine
 * starts a match from the menu, forces its result and waits for it with game time sped up.
 */
#include "Scripts/home/console/DeveloperCheats.h"

#include "Scripts/foundation/ads/RateUsHelper.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/console/CheatConsole.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"
#include "Scripts/home/intros/SpecialItemIntroManager.h"
#include "Scripts/home/menu/Menu.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/tutorial/TutorialManager.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/ChestConfig.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/progression/skins/shop/SkinShopUI.h"

namespace Kestrane {
namespace {

const char* Outcome(bool win) { return win ? "Win" : "Lose"; }

}  // namespace

void DeveloperCheats::Describe(Fields& fields) { fields("console", _console)("skinShop", _skinShop); }

void DeveloperCheats::Inject(Container& services) {
    services(_game)(_tutorial)(_currencies)(_rating)(_levels)(_menu)(_gearFactory)(_gearDatabase)(_enemyBehaviour)(_specialAmmo);
    // The rows are declared even where these are absent. Their callbacks then fall back: the win
    // streak reads 0, the tutorial toggles read OFF, a quick finish starts level index 0, and a
    // headshot counts for the match alone.
    services.Optional(_selectedArena).Optional(_winStreak).Optional(_tutorials).Optional(_league);
}

void DeveloperCheats::OnCreate() {
    // The order of declaration is the order of the tabs.
    DeclareGeneral();
    DeclareGameplay();
    DeclareEconomy();
    DeclareLeague();
    DeclareGear();
    DeclareArena();
    // Clearing comes first, so that the re-apply which follows no longer finds the overrides.
    Cheats(this, CheatSource::Console, CheatConsole::RemoteConfigTab).Command("Clear All Overrides & Re-apply", [] {
        RemoteConfigOverrides::ClearAll();
        RemoteConfigOverrides::ApplyAndNotify();
    });
    Cheats toggles(this, CheatSource::Console, "Feature Toggles");
    // A tutorial without a sequence shows OFF and cannot be switched on.
    const auto tutorial = [&](const char* label, TutorialType type) {
        // The row's callbacks outlive `OnCreate`, so they copy `type` and ask for the config
        // through `this` each time instead of keeping a pointer or a reference to a local.
        toggles.Toggle(
            label, [this, type] { return _tutorials && _tutorials->GetConfig(type) && _tutorials->GetConfig(type)->isEnabled; },
            [this, type](bool on) {
                if (TutorialSequenceConfig* config = _tutorials ? _tutorials->GetConfig(type) : nullptr) config->isEnabled = on;
            });
    };
    tutorial("Tutorial: Open Chest", TutorialType::OpenChest);
    tutorial("Tutorial: Upgrade & Equip", TutorialType::UpgradeEquip);
    tutorial("Tutorial: Merge", TutorialType::Merge);
    toggles.Toggle(
        "Special Ammo", [this] { return _specialAmmo->IsEnabled(); }, [this](bool on) { _specialAmmo->SetFeatureEnabled(on); });
    tutorial("Tutorial: Special Ammo Equip", TutorialType::SpecialAmmoEquip);
    toggles.Toggle(
        "Special Ammo: Forced Tutorial", [this] { return _specialAmmo->IsForcedTutorialEnabled(); },
        [this](bool on) { _specialAmmo->SetForcedTutorialEnabled(on); });
}

void DeveloperCheats::DeclareGeneral() {
    Cheats(this, CheatSource::Console)
        .Command("Win", [this] { _game->HidingEnemy().Kill(); })
        .Command("Lose", [this] { _game->Player().Kill(); })
        .Command("Reset Tutorial", [this] { _tutorial->ResetTutorial(); })
        .Command("Skip Tutorial", [this] { _tutorial->SkipTutorial(); })
        .Command("Delete All Data", [] { LocalStorage::Clear(); })
        .Command("Rate Us",
                 [] {
                     // The flag goes back to false first, so that an earlier showing does not
                     // count against this one.
                     LocalStorage::SetBool(RateUsHelper::ShownKey, false);
                     RateUsHelper::ShowRateUs();
                 })
        .Input<int>("Set Rating", [this](int amount) { _rating->Rating().SetValue(amount, false); })
        .Input<int>("Set Money", [this](int amount) { _currencies->GetCurrency(CurrencyType::Money).SetValue(amount, true); })
        .Input<int>("Set Gems", [this](int amount) { _currencies->GetCurrency(CurrencyType::Gem).SetValue(amount, true); })
        .Command<int>("Set Battle Count", "count", [](int count) { LocalStorage::SetLevel(count); });
}

void DeveloperCheats::DeclareGameplay() {
    Cheats(this, CheatSource::Console, "Gameplay")
        .Command("Quick Win (Menu > Victory)", [this] { QuickFinish(true); })
        .Command("Quick Lose (Menu > Defeat)", [this] { QuickFinish(false); })
        .Command("Reset Special Item Intros", SpecialItemIntroManager::ResetSeen)
        .Info("Win Streak", [this] { return _winStreak ? _winStreak->CurrentWinStreak() : 0; })
        .Info("Bot Preset",
              [this] {
                  // An empty preset name would leave a blank after the caption, so the row says
                  // "None" instead.
                  const std::string name = _enemyBehaviour->BotPresetName();
                  return name.empty() ? std::string("None") : name;
              })
        .Toggle(
            "Bot Hiding: Use Faster Algorithm", [this] { return _game->HidingEnemy().UseFasterAlgorithm(); },
            [this](bool on) { _game->HidingEnemy().OverrideUseFasterAlgorithm(on); });
}

void DeveloperCheats::DeclareEconomy() {
    Cheats(this, CheatSource::Console, "Economy")
        .Command("Reset Shop",
                 [this] {
                     _skinShop->ResetPurchases();
                     _skinShop->ResetNotifications();
                 })
        .Command("Totem: Simulate Next Day", [] { LocalStorage::CheatSimulateNextDaySecondLaunch(); });
}

void DeveloperCheats::DeclareLeague() {
    Cheats(this, CheatSource::Console, "League").Command("Increase Headshot", [this] {
        // The running match's count goes up with or without a league; the league is told
        // separately, through its own call.
        ++MatchInfo::Current().PlayerCombat.hs;
        if (_league) _league->CheatAddPlayerTournamentHeadshots(1);
    });
}

void DeveloperCheats::DeclareGear() {
    Cheats(this, CheatSource::Console, "Gear").Command("Add Santa Gear", [this] { AddSantaGear(); });
}

void DeveloperCheats::DeclareArena() {
    Cheats(this, CheatSource::Console, CheatConsole::ArenaTab)
        .Info("Current Arena",
              [this] {
                  // A missing arena asset and an asset with an empty name both read "None". The
                  // asset has to be tested before its name is touched.
                  const Asset<ArenaData>& data = _levels->CurrentArena().Data;
                  return data && !data->arenaName.empty() ? data->arenaName : std::string("None");
              })
        .Info("Current Variant",
              [this] {
                  // A template called "Levels/Level_Harbor_2" reads "Harbor_2" here, the same
                  // label that the console gives it elsewhere.
                  const std::string label = CheatConsole::VariantLabel(_levels->LevelTemplateName());
                  return label.empty() ? std::string("None") : label;
              })
        .Info("Current Variant Index", [this] { return _levels->VariantCounter(); })
        .Info("Pending Variant Override", [this] { return _levels->CheatPendingVariantOverride(); });
}

void DeveloperCheats::AddSantaGear() {
    // Without the config this ends in a warning and no gear is added. Otherwise each item that the
    // chest yields goes straight into the gear database, with no chest opening shown.
    const auto chest = Asset<ChestConfig>::TryLoad(SantaBundleChestPath);
    if (!chest) return Log::Warning(std::string("[CheatConsole] No chest config at Resources/") + SantaBundleChestPath);
    for (const GearItem& item : chest->GetItemData(*_gearFactory)) _gearDatabase->AddGear(item);
}

void DeveloperCheats::QuickFinish(bool win) {
    // The routine starts its own match, so it needs the menu state, and a tutorial level is
    // refused as well. The warning points to the plain "Win" or "Lose" command, which acts on a
    // match already under way.
    if (_game->State() != GameState::Menu || _tutorial->IsTutorialLevel()) {
        return Log::Warning(
            Format("[CheatConsole] Quick {0} only works from the main menu outside the tutorial. Use {0} during a match.", Outcome(win)));
    }
    if (_console) _console->Hide();
    // An earlier run is stopped before the new one starts. Its end sets the time scale back to 1,
    // which must not happen after the new run has raised it.
    _quickFinish.Stop();
    _quickFinish = StartRoutine(PlayQuickFinish(win));
}

// Runs in three steps: start a match and wait until the state leaves Menu, force the result, then
// wait for a result state. Both waits yield once per frame and give up at the time limit.
Routine DeveloperCheats::PlayQuickFinish(bool win) {
    // However the routine ends, stopped early included, the game goes back to its own pace.
    struct NormalPace {
        ~NormalPace() { Time::SetScale(1); }
    } pace;
    const double start = Time::RealNow();
    // One start time serves both waits, so they share a single limit of 60 seconds: if leaving the
    // menu took 45, 15 remain for the result. The clock is real time because game time runs ten
    // times as fast, and 60 game seconds would pass in about 6 real ones.
    const auto timedOut = [&] {
        if (Time::RealNow() - start <= QuickFinishTimeoutSeconds) return false;
        Log::Warning(Format("[CheatConsole] Quick {0} timed out before reaching the result screen.", Outcome(win)));
        return true;
    };

    Time::SetScale(QuickFinishTimeScale);
    _menu->StartMatchSkippingPopups(_selectedArena ? _selectedArena->CurrentLevelIndex() : 0);
    // The player and the enemy are acted on only once the state has left Menu, since the match
    // does not start within the call above.
    while (_game->State() == GameState::Menu) {
        if (timedOut()) co_return;
        co_await NextFrame{};
    }
    // A loss kills the player whoever's turn it is. A win kills the hiding enemy only on the
    // player's turn; on any other turn it calls for the victory directly.
    if (!win) {
        _game->Player().Kill();
    } else if (_game->IsPlayerTurn()) {
        _game->HidingEnemy().Kill();
    } else {
        _game->Victory();
    }
    // Either result ends the wait, even the one that was not asked for. Leaving the routine then
    // destroys `pace`, which restores the normal speed.
    while (!HasAny(_game->State(), GameState::Victory | GameState::Defeat)) {
        if (timedOut()) co_return;
        Time::SetScale(QuickFinishTimeScale);  // The match slows itself down for its bullet camera.
        co_await NextFrame{};
    }
}

}  // namespace Kestrane
