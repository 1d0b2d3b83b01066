/*
 * Drives a scripted match through its phases, moved on by the level change, game states and
 * completed checkpoints. The loaded level starts the shooting, the last hit passes the turn, a
 * hiding state starts the collecting, and the last pickup wins. Follow swaps the watched
 * checkpoints and resets their counter, which serves as icon index, analytics offset and
 * completion test. The stage is completed one frame after the won match returns to the menu.
 */
#include "Scripts/match/tutorial/BasicTutorialStage.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/LegacyAnalytics.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/tutorial/TutorialTargets.h"
#include "Scripts/match/tutorial/TutorialUI.h"
#include "Scripts/match/weapons/PlayerRifle.h"

namespace Kestrane {
namespace {

using enum TutorialUI::TutorialStageEnum;

constexpr float LastCheckpointHold = 0.5f;  ///< Scaled seconds for which a finished row of icons stays.

// Analytics steps. The targets count on from the first, and the money from the second.
constexpr int StartedStep = 0, HidingStep = 4, CompletedStep = 8;

}  // namespace

void BasicTutorialStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("tutorialUI", tutorialUI)("hidingStageSpawn", hidingStageSpawn);
}

void BasicTutorialStage::Inject(Container& services) { services(_gameManager)(_levelsManager); }

void BasicTutorialStage::StartStage() {
    TutorialStage::StartStage();
    _gameManager->GetPlayerRifle().OnShot.Subscribe(this, [this] { LegacyAnalytics::TutorialShot(++_shotCounter); });
    // Subscribing only now puts this stage after the views, which must hear of a state before it is turned back.
    _gameManager->OnStateChanged.Subscribe(this, &BasicTutorialStage::OnStateChanged);
    _levelsManager->OnLevelChanged.Subscribe(this, [this](const Arena&, LevelController&) { BeginShooting(); });
    // Comes last, so that a level or state change raised during this call already finds its
    // handlers.
    _gameManager->StartTutorialLevel();
}

void BasicTutorialStage::Skip() {
    // Before the level has loaded there is nothing to win, and after a win a second call would
    // declare victory again.
    if (IsStageActive() && _phase != Phase::Loading && _phase != Phase::Won) Win();
}

void BasicTutorialStage::OnStateChanged(GameState state) {
    if (_phase == Phase::Shooting) return GuideShooting(state);
    // The first of the two hiding states changes the phase, so the second does not begin the
    // collecting again.
    if (_phase == Phase::PassingTurn && HasAny(state, GameState::PrepareHiding | GameState::Hiding)) BeginCollecting();
    if (_phase == Phase::Won && state == GameState::Menu) StartRoutine(CompleteNextFrame());
}

template <class Target>
void BasicTutorialStage::Follow(void (BasicTutorialStage::*onComplete)()) {
    // Must come first: leftover checkpoints of the earlier phase would raise the number that
    // AllCheckpointsComplete waits for.
    ForgetCheckpoints();
    // Targets that are switched off are included, so they too must be completed before the phase
    // ends.
    for (TutorialCheckpoint* target : _levelsManager->CurrentLevel()->Object().GetComponentsInChildren<Target>(Inactive::Include)) {
        target->Init();
        target->OnComplete.Subscribe(this, [this, onComplete](TutorialCheckpoint&) { (this->*onComplete)(); });
        _checkpoints.emplace_back(target);
    }
}

void BasicTutorialStage::ForgetCheckpoints() {
    // The exchange empties the member and leaves the loop its own list to walk.
    for (const Ref<TutorialCheckpoint>& checkpoint : std::exchange(_checkpoints, {})) checkpoint->OnComplete.Unsubscribe(this);
    _checkpointCounter = 0;
}

void BasicTutorialStage::BeginShooting() {
    // The level change is wanted once; a later one would otherwise restart the lesson from the
    // shooting.
    _levelsManager->OnLevelChanged.Unsubscribe(this);
    _phase = Phase::Shooting;
    LegacyAnalytics::TutorialStageStart(StartedStep, "tutorial_started");
    Follow<TutorialShootTarget>(&BasicTutorialStage::OnTargetHit);
    tutorialUI->SetActive(true);
}

void BasicTutorialStage::GuideShooting(GameState state) {
    if (state == GameState::PrepareAiming) {
        tutorialUI->TurnTargetsUI(false, ShootingStage);
        tutorialUI->ShowHint("Hit 3 targets");
    } else if (state == GameState::Aiming) {
        tutorialUI->TurnTargetsUI(true, ShootingStage);
        tutorialUI->HideHint();
    } else {
        // The state set here takes the first branch when it is announced, so turning the turn back
        // does not repeat itself.
        _gameManager->SetState(GameState::PrepareAiming);  // Another magazine, until every target is down.
    }
}

void BasicTutorialStage::OnTargetHit() {
    // The icon index counts from 0 and the analytics step from 1: the first hit ticks icon 0 and
    // reports step 1, the third ticks icon 2 and reports step 3. A fourth target would reach
    // HidingStep.
    tutorialUI->UpdateCheckpointsProgress(_checkpointCounter++, ShootingStage);
    LegacyAnalytics::TutorialStageStart(StartedStep + _checkpointCounter, Format("{0}_target_destroyed", _checkpointCounter));
    if (AllCheckpointsComplete()) EndShooting();
}

void BasicTutorialStage::EndShooting() {
    // Set before anything else, since GuideShooting would turn the coming hiding state back to
    // aiming for as long as the phase is Shooting.
    _phase = Phase::PassingTurn;
    _gameManager->Player().Object().SetPosition(hidingStageSpawn->Position());
    Tween::Delay(this, LastCheckpointHold, [this] {
        // The finished row goes in either case. The hint is hidden only while the turn is still
        // passing, because BeginCollecting will otherwise have put its own hint in its place.
        tutorialUI->TurnTargetsUI(false, ShootingStage);
        if (_phase != Phase::PassingTurn) return;  // An empty magazine has passed the turn already.
        _gameManager->OnOutOfAmmo();
        tutorialUI->HideHint();
    });
}

void BasicTutorialStage::BeginCollecting() {
    _phase = Phase::Collecting;
    LegacyAnalytics::TutorialStageStart(HidingStep, "hide_stage_started");
    Follow<TutorialCollectTarget>(&BasicTutorialStage::OnMoneyCollected);
    tutorialUI->TurnTargetsUI(true, MovingStage);
    tutorialUI->ShowHint("Collect the money!");
}

void BasicTutorialStage::OnMoneyCollected() {
    tutorialUI->UpdateCheckpointsProgress(_checkpointCounter++, MovingStage);
    // Three pickups report steps 5, 6 and 7, which leaves 8 free for CompletedStep.
    LegacyAnalytics::TutorialStageStart(HidingStep + _checkpointCounter, Format("{0}_money_collected", _checkpointCounter));
    if (AllCheckpointsComplete()) Win();
}

void BasicTutorialStage::Win() {
    _phase = Phase::Won;
    // Skip can lead here with checkpoints still open; a late hit or pickup must no longer reach
    // the handlers and win again.
    ForgetCheckpoints();
    Tween::Delay(this, LastCheckpointHold, [this] {
        tutorialUI->TurnTargetsUI(false, MovingStage);
        tutorialUI->HideHint();
    });
    tutorialUI->SetActive(false);
    _gameManager->Victory();
}

Routine BasicTutorialStage::CompleteNextFrame() {
    // Done before the wait, so that another menu state during that frame cannot start a second
    // completion.
    _gameManager->OnStateChanged.Unsubscribe(this);
    co_await NextFrame{};
    LegacyAnalytics::TutorialStageStart(CompletedStep, "tutorial_completed");
    _gameManager->GetPlayerRifle().OnShot.Unsubscribe(this);
    CompleteStage();
}

}  // namespace Kestrane
