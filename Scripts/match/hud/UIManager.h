#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/types/GameState.h"
#include "Scripts/match/opponents/OpponentInfo.h"

namespace Kestrane {

class BotProfileHelper;
class BulletsDisplay;
class EnemyBehaviourProvider;
class GameManager;
class GameplayUI;
class IHomeScreen;
class IOpponentSkins;
class RatingHelper;
class RifleUI;
class TweenWindow;
class VictoryUI;

/// The hub of the interface. It passes the match's state to every window below it, opens a match when the search has found an
/// opponent, and leads home again from the result.
class UIManager : public Component, public IOpponentName {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetState(GameState state);
    void OnOpponentFound(int levelIndex);
    void OnClickReplay();
    std::string OpponentNickname() const override { return _opponentInfo ? _opponentInfo->Nickname() : ""; }

private:
    void OnCreate() override;
    void GenerateOpponent(int levelIndex);
    Routine BeginAfterFoundScreen();

    Ref<VictoryUI> _victoryUI;
    Ref<GameplayUI> _gameplay;
    Ref<RifleUI> _rifleUI;
    Ref<BulletsDisplay> _enemyBullets;
    Ref<TweenWindow> _enemyShootingWindow, _tutorialHiding, _tutorialAiming;
    float _foundScreenDuration = 5;  ///< Seconds.

    Ref<GameManager> _gameManager;
    Ref<IHomeScreen> _menu;
    Ref<BotProfileHelper> _botProfileHelper;
    Ref<RatingHelper> _ratingHelper;
    Ref<EnemyBehaviourProvider> _enemyBehaviourProvider;
    Ref<IOpponentSkins> _opponentSkins;

    GameState _state = GameState::None;
    std::vector<Ref<TweenWindow>> _windows;
    std::optional<OpponentInfo> _opponentInfo;
};

}  // namespace Kestrane
