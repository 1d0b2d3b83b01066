#pragma once

#include <array>

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/Pointer.h"
#include "Scripts/foundation/menu_queue/MenuAction.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/types/GameState.h"
#include "Scripts/progression/ports/IArenaCarousel.h"

namespace Kestrane {

class GameManager;
class ItemUpgradeSuggestionController;
class LevelCard;
class MenuButtonBase;
class VictoryPathManager;
class LevelsManager;
class MenuActionQueue;
class PrefsInt;
class RectTransform;
class TabsManager;
class TweenTranslate;
class TweenWindow;

/// The carousel of arenas. It locks and unlocks their cards by the player's trophies; an arena reached on the result screen shows
/// its unlock when the menu queue gives it its turn.
class LevelSelector : public Component, public IDragHandler, public ISelectedArena, public IArenaCarousel {
public:
    Event<int> OnStartPressed;  ///< With the arena's index.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    int CurrentLevelIndex() const override { return _currentIndex; }
    int MaxLevel() const { return int(_levelsCards.size()) - 1; }
    bool IsActiveCardLocked() const override;
    void RefreshItemUpgradeSuggestion() override;

    /// Presses Play on the selected card, unless that is locked.
    void OnStart();
    /// A change is reported when `arenaSwitchType` ("auto" or "manual") is given.
    void MoveTo(int index, bool instant, std::string_view arenaSwitchType = {});

    void OnBeginDrag(const PointerEvent&) override { _moveTween.Kill(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void GenerateIfStale();
    void GenerateLevels();
    void FollowTrophies();
    int HighestUnlocked() const;
    float StripPosition(int index) const { return -_stride * float(Clamp(index, 0, MaxLevel())); }
    void OnLevelUnlocked(int index);
    /// Clears the home screen's chrome out of an arena's unlock (false), and brings it back (true).
    void HideUI(bool enabled);
    std::array<MenuButtonBase*, 2> FeatureButtons() const { return {_ammoInventoryButton.Get(), _boosterMenuButton.Get()}; }
    /// Puts the suggestion on the selected card; an arena switch refreshes it without choosing again.
    void AttachItemUpgradeSuggestion(bool arenaSwitch);
    void DetachItemUpgradeSuggestion();
    void RunPendingUnlock(MenuActionDone onDone);
    void DropPendingUnlock();
    /// During a run, the cards of lower arenas name the one whose matches count.
    void RefreshVictoryPathHints();

    Prefab<LevelCard> _cardTemplate;
    Ref<RectTransform> _levelsHolder;
    float _spacing = 96;      ///< Canvas units between cards.
    float _moveTime = 0.25f;  ///< Seconds.
    Ease _ease = Ease::OutQuad;
    Ref<TweenWindow> _prevButton, _nextButton;
    std::vector<Ref<TweenTranslate>> _sidePanels;                  ///< Slide off the screen's sides while an arena unlocks.
    Ref<MenuButtonBase> _ammoInventoryButton, _boosterMenuButton;  ///< Step aside while an arena unlocks.
    Asset<PrefsInt> _rating;

    Ref<GameManager> _gameManager;
    Ref<LevelsManager> _levelsManager;
    Ref<TabsManager> _tabsManager;
    Ref<MenuActionQueue> _menuActionQueue;
    Ref<ItemUpgradeSuggestionController> _itemUpgradeSuggestionController;

    std::vector<Ref<LevelCard>> _levelsCards;
    Ref<VictoryPathManager> _victoryPath;
    int _currentIndex = 0, _pendingUnlockIndex = -1;
    GameState _lastGameState = GameState::None;  ///< So that only a return from a match brings the Play button in anew.
    float _stride = 0;                           ///< From one card to the next.
    bool _ready = false;
    Tween _moveTween;
    MenuActionDone _onUnlockFinished;
    DelegateMenuAction _menuAction{MenuActionId::LevelUnlock, [this](MenuContext) { return _ready && _pendingUnlockIndex >= 0; },
                                   [this](MenuContext, MenuActionDone onDone) { RunPendingUnlock(std::move(onDone)); }, nullptr,
                                   [this](MenuContext) { DropPendingUnlock(); }};
};

}  // namespace Kestrane
