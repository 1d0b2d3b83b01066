#pragma once

#include "Scripts/foundation/types/GameState.h"
#include "Scripts/match/tutorial/TutorialManager.h"

namespace Kestrane {

class Enemy;
class GameManager;

/// In the first real duel, lets the player see the opponent run for cover just as the scope opens.
class ShowOpponentStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void StartStage() override;
    void Skip() override;

private:
    void OnStateChanged(GameState state);
    void PlaceEnemy();
    void SendEnemyToCover();

    Ref<Enemy> enemy;
    Ref<SceneObject> enemyWaitPosition;
    Ref<GameManager> _gameManager;
};

}  // namespace Kestrane
