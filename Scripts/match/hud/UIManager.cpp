/*
 * Wires the match's events to the windows and runs the opening of a match. State changes from the
 * game manager reach SetState, which passes them on to the windows collected in OnCreate, while
 * ammo and hit events go straight to their displays. A found opponent sets off OnOpponentFound,
 * which prepares the whole match at once and leaves its start to a timed routine.
 */
#include "Scripts/match/hud/UIManager.h"

#include "Scripts/foundation/startup/LoadingTransition.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/hud/BulletsDisplay.h"
#include "Scripts/match/hud/GameplayUI.h"
#include "Scripts/match/opponents/BotProfileHelper.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/result/VictoryUI.h"

namespace Kestrane {
namespace {

constexpr float HintDelay = 1, WipeSeconds = 0.5f;

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields("victoryUI", _victoryUI)("_gameplay", _gameplay)("_rifleUI", _rifleUI)("_enemyBullets", _enemyBullets);
    fields("_enemyShootingWindow", _enemyShootingWindow)("_tutorialHiding", _tutorialHiding)("_tutorialAiming", _tutorialAiming);
    fields("foundScreenDuration", _foundScreenDuration);
}

void UIManager::Inject(Container& services) {
    services(_gameManager)(_menu)(_botProfileHelper)(_ratingHelper)(_enemyBehaviourProvider)(_opponentSkins);
}

void UIManager::OnCreate() {
    // Inactive windows are collected too, since a window that starts hidden would otherwise miss
    // the state that should open it.
    for (TweenWindow* window : Object().GetComponentsInChildren<TweenWindow>(Inactive::Include)) _windows.push_back(window);
    _menu->OnOpponentFounded.Subscribe(this, &UIManager::OnOpponentFound);
    _gameManager->OnStateChanged.Subscribe(this, &UIManager::SetState);
    _gameManager->OnAmmoChanged.Subscribe(_rifleUI.Get(), &RifleUI::SetBullets);
    _gameManager->OnEnemyHitted.Subscribe(_rifleUI.Get(), &RifleUI::ShowHitMark);
    _gameManager->OnEnemyAmmoChanged.Subscribe(_enemyBullets.Get(), &BulletsDisplay::SetState);
    _gameManager->OnEnemyShootingStarted.Subscribe(this, [this] { _enemyShootingWindow->SetActive(true); });
    _gameplay->Init(*_gameManager);
}

void UIManager::SetState(GameState state) {
    // The enemy shooting window is opened by its own event, so it is closed here, on the first
    // state change after Hiding. The exchange yields the old state while storing the new one.
    if (std::exchange(_state, state) == GameState::Hiding) _enemyShootingWindow->SetActive(false);
    if (state == GameState::Hiding) _tutorialHiding->SetActive(true, HintDelay, false);
    if (state == GameState::Aiming) _tutorialAiming->SetActive(true, HintDelay, false);
    if (HasAny(state, GameState::Victory | GameState::Defeat)) _victoryUI->Show(state == GameState::Victory);
    for (const Ref<TweenWindow>& window : _windows) {
        if (window) window->SetActive(state);
    }
}

// Replaces `_opponentInfo`, and with it the name that OpponentNickname returns.
void UIManager::GenerateOpponent(int levelIndex) {
    _enemyBehaviourProvider->GenerateEnemyPower(levelIndex);
    _ratingHelper->GenerateEnemyRating(_enemyBehaviourProvider->CappedPlayerTrophy());
    _enemyBehaviourProvider->GenerateBotBehaviour();
    _opponentInfo = _botProfileHelper->GenerateOpponent();
}

// GenerateOpponent has to run first because `_opponentInfo` is dereferenced further down. The
// level is loaded before the routine starts to wait, so the found screen's time is not spent on an
// unprepared match.
void UIManager::OnOpponentFound(int levelIndex) {
    GenerateOpponent(levelIndex);
    const bool playerShootsFirst = _gameManager->DetermineFirstShooter();
    _gameManager->Restart();
    _gameManager->SetOpponentSkin(_opponentSkins->NextOpponentSkin());
    _gameManager->LoadLevel(levelIndex);
    _gameManager->SetupLoadout();

    _rifleUI->InitForMatch();
    _enemyBullets->InitForMatch(MatchInfo::Current().BotBooster, MatchInfo::Current().BotAmmoType);
    _gameplay->Restart(*_opponentInfo);
    _menu->SetOpponent(*_opponentInfo, playerShootsFirst, _gameManager->IsRandomFirstShooterEnabled());
    StartRoutine(BeginAfterFoundScreen());
}

// With the default of 5 seconds, the transition is shown at 5, the match begins at 5.5 and the
// transition is hidden at 6, so the switch falls in the middle of it.
Routine UIManager::BeginAfterFoundScreen() {
    co_await Seconds{_foundScreenDuration};
    LoadingTransition::Show();
    co_await Seconds{WipeSeconds};
    _gameManager->BeginMatch();
    co_await Seconds{WipeSeconds};
    LoadingTransition::Hide();
}

void UIManager::OnClickReplay() {
    _gameManager->SetState(GameState::Menu);
    _menu->Restart();
}

}  // namespace Kestrane
