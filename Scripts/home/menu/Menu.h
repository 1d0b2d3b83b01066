#pragma once

#include "Scripts/foundation/ports/IMatchUnderWay.h"
#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/match/search/SearchUI.h"

namespace Kestrane {

class GearChestController;
class IAPHelper;
class ItemUpgradeSuggestionController;
class LevelSelector;
class LevelsManager;
class MatchFoundUI;
class MenuActionQueue;
class SpecialItemIntroManager;
class TweenWindow;
class VictoryPathUIController;

/// The road from Play to the start of a match, and back home afterwards. It sits outside the main window, so that its routines
/// go on while that is hidden.
class Menu : public Component, public IHomeScreen, public IMatchUnderWay {
public:
    /// The player is home again: the moment for features to refresh, just before the menu queue asks them.
    Event<> OnReturned;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override {
        services(_menuActionQueue)(_levelSelector)(_specialItemIntroManager)(_levelsManager).Optional(_chests).Optional(_upgradeSuggestion);
        services.Optional(_victoryPath).Optional(_iap);
    }

    void OnClickPlay(int index);
    /// Straight to the search, past the Play road's guards and intros. For the developer console.
    void StartMatchSkippingPopups(int index);
    void SetOpponent(const OpponentInfo& info, bool playerShootsFirst, bool showFirstShooterRevolverReveal) override;
    void Restart() override;
    bool IsMatchUnderWay() const override { return _matchUnderWay; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void StartLevelTransition();
    Routine Search();

    Ref<TweenWindow> _mainMenu, _resources, _playerProfilePreview;
    SearchUI _searchUI;
    Ref<MatchFoundUI> _matchFoundUI;
    Ref<MenuActionQueue> _menuActionQueue;
    Ref<LevelSelector> _levelSelector;
    Ref<SpecialItemIntroManager> _specialItemIntroManager;
    Ref<LevelsManager> _levelsManager;
    Ref<GearChestController> _chests;
    Ref<ItemUpgradeSuggestionController> _upgradeSuggestion;
    Ref<VictoryPathUIController> _victoryPath;  ///< Holds Play back while its choice is open.
    Ref<IAPHelper> _iap;                        ///< Holds Play back while bought chests are about to open.

    int _levelIndex = 0;
    bool _matchUnderWay = false;  ///< From the search's start until `Restart`.
    RoutineHandle _search;
};

}  // namespace Kestrane
