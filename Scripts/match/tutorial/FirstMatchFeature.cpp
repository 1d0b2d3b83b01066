/*
 * Registers the concrete component types of the tutorial. The bases TutorialStage and
 * TutorialCheckpoint are not listed, only their subclasses, and a new component of this feature
 * belongs here too.
 */
#include "Scripts/match/tutorial/FirstMatchFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/match/tutorial/BasicTutorialStage.h"
#include "Scripts/match/tutorial/ShowOpponentStage.h"
#include "Scripts/match/tutorial/TutorialTargets.h"
#include "Scripts/match/tutorial/TutorialUI.h"

namespace Kestrane {

void RegisterFirstMatch(Registry& registry) {
    registry.Components<TutorialManager, BasicTutorialStage, ShowOpponentStage, TutorialUI, CheckpointUI>();
    registry.Components<TutorialShootTarget, TutorialCollectTarget, MovingItem>();
}

}  // namespace Kestrane
