/*
 * Makes the tutorial configuration and components known to the engine's registry, and binds the
 * runner and the highlight controller found in the scene for injection.
 */
#include "Scripts/home/tutorials/TutorialsFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Scripts/home/tutorials/MenuUITutorialHandler.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Scripts/home/tutorials/TutorialTargetRegistry.h"

namespace Kestrane {

void RegisterTutorials(Registry& registry) {
    registry.DataAssets<TutorialSequenceConfig>();
    registry.Components<MenuTutorialRunner, TutorialHighlightController, TutorialTargetMarker, MenuUITutorialHandler>();
}

void BindTutorials(Container& container) {
    // The runner is bound as ILoadoutTutorials too, so a user of that interface need not know the
    // runner's type.
    container.BindFromScene<MenuTutorialRunner>().As<ILoadoutTutorials>();
    container.BindFromScene<TutorialHighlightController>();
}

}  // namespace Kestrane
