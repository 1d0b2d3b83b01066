#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class CheatConsole;
class CurrenciesManager;
class EnemyBehaviourProvider;
class GameManager;
class GearDatabase;
class GearFactory;
class HeadshotLeagueManager;
class ISelectedArena;
class IWinStreak;
class LevelsManager;
class MenuTutorialRunner;
class Menu;
class RatingHelper;
class SkinShopUI;
class SpecialAmmoController;
class TutorialManager;

/// The developer console's own commands: ending a match at once, resetting data and setting balances, and the read-outs of the
/// match, the bot and the arena. A quick finish plays a whole match from the menu at ten times the speed.
class DeveloperCheats : public Component {
public:
    static constexpr float QuickFinishTimeScale = 10;
    static constexpr double QuickFinishTimeoutSeconds = 60;  ///< Real time.
    static constexpr const char* SantaBundleChestPath = "Config/Chests/SantaBundle";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void DeclareGeneral();
    void DeclareGameplay();
    void DeclareEconomy();
    void DeclareLeague();
    void DeclareGear();
    void DeclareArena();

    void QuickFinish(bool win);
    Routine PlayQuickFinish(bool win);
    void AddSantaGear();

    Ref<CheatConsole> _console;
    Ref<SkinShopUI> _skinShop;

    Ref<GameManager> _game;
    Ref<TutorialManager> _tutorial;
    Ref<CurrenciesManager> _currencies;
    Ref<RatingHelper> _rating;
    Ref<LevelsManager> _levels;
    Ref<ISelectedArena> _selectedArena;
    Ref<Menu> _menu;
    Ref<GearFactory> _gearFactory;
    Ref<GearDatabase> _gearDatabase;
    Ref<IWinStreak> _winStreak;
    Ref<EnemyBehaviourProvider> _enemyBehaviour;
    Ref<SpecialAmmoController> _specialAmmo;
    Ref<MenuTutorialRunner> _tutorials;
    Ref<HeadshotLeagueManager> _league;
    RoutineHandle _quickFinish;
};

}  // namespace Kestrane
