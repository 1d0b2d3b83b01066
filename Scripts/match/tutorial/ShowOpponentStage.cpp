/*
 * Holds the enemy at a waiting spot until aiming begins, then sends it to cover and completes the
 * stage. Skipping an active stage takes the same path through SendEnemyToCover.
 */
#include "Scripts/match/tutorial/ShowOpponentStage.h"

#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/flow/GameManager.h"

namespace Kestrane {

void ShowOpponentStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("enemy", enemy)("enemyWaitPosition", enemyWaitPosition);
}

void ShowOpponentStage::Inject(Container& services) { services(_gameManager); }

void ShowOpponentStage::StartStage() {
    TutorialStage::StartStage();
    PlaceEnemy();
    _gameManager->OnStateChanged.Subscribe(this, &ShowOpponentStage::OnStateChanged);
}

void ShowOpponentStage::Skip() {
    if (IsStageActive()) SendEnemyToCover();
}

void ShowOpponentStage::OnStateChanged(GameState state) {
    if (state == GameState::PrepareAiming) PlaceEnemy();
    if (state == GameState::Aiming) SendEnemyToCover();
}

void ShowOpponentStage::PlaceEnemy() { enemy->Object().SetPosition(enemyWaitPosition->Position()); }

void ShowOpponentStage::SendEnemyToCover() {
    // The enemy may have moved since it was last placed, and its run has to start from the waiting
    // spot.
    PlaceEnemy();
    // Without this, the next aiming state would send the enemy off again and complete the stage
    // twice.
    _gameManager->OnStateChanged.Unsubscribe(this);
    enemy->FindAndMoveToCover(true);
    CompleteStage();
}

}  // namespace Kestrane
