/*
 * Hands the home screen's component types to the registry in one call, the menu and carousel ones
 * first and the small widgets after them.
 */
#include "Scripts/home/HomeFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/home/carousel/LevelCard.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/menu/MatchFoundUI.h"
#include "Scripts/home/menu/Menu.h"
#include "Scripts/home/menu/SettingsUI.h"
#include "Scripts/home/widgets/HomeWidgets.h"

namespace Kestrane {

void RegisterHome(Registry& registry) {
    registry.Components<Menu, MatchFoundUI, SettingsUI, LevelSelector, LevelCard>();
    registry.Components<SegmentedProgressBar, ImageToggle, TweenTranslate, UIRotationFixer, SmoothHapticToggle>();
}

}  // namespace Kestrane
