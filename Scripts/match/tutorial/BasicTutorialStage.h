#pragma once

#include "Scripts/foundation/types/GameState.h"
#include "Scripts/match/tutorial/TutorialManager.h"

namespace Kestrane {

class GameManager;
class LevelsManager;
class TutorialCheckpoint;
class TutorialUI;

/// The scripted first match, with no opponent: shoot the level's targets, collect its money, and win. It is complete once the result
/// screen has been left.
class BasicTutorialStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void StartStage() override;
    void Skip() override;

private:
    enum class Phase { Loading, Shooting, PassingTurn, Collecting, Won };

    void OnStateChanged(GameState state);
    void BeginShooting();
    void GuideShooting(GameState state);
    void OnTargetHit();
    void EndShooting();
    void BeginCollecting();
    void OnMoneyCollected();
    void Win();
    Routine CompleteNextFrame();

    /// Makes every `Target` of the level a checkpoint that calls `onComplete`, in place of the earlier ones.
    template <class Target>
    void Follow(void (BasicTutorialStage::*onComplete)());
    void ForgetCheckpoints();
    bool AllCheckpointsComplete() const { return _checkpointCounter == int(_checkpoints.size()); }

    Ref<TutorialUI> tutorialUI;
    Ref<SceneObject> hidingStageSpawn;

    Ref<GameManager> _gameManager;
    Ref<LevelsManager> _levelsManager;
    Phase _phase = Phase::Loading;
    std::vector<Ref<TutorialCheckpoint>> _checkpoints;
    int _checkpointCounter = 0;
    int _shotCounter = 0;
};

}  // namespace Kestrane
