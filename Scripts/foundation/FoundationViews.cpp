/*
 * Tells the registry which foundation component types exist, so that scenes can use them. The
 * calls are grouped by kind: windows and tabs, widgets, effects, triggers and shock waves, then
 * camera, physics and developer behaviours. It creates no component and adds no start-up hook.
 */
#include "Scripts/foundation/FoundationViews.h"

#include "Engine/scene/Registry.h"
#include "Scripts/foundation/behaviours/CameraBehaviours.h"
#include "Scripts/foundation/behaviours/DeveloperTools.h"
#include "Scripts/foundation/behaviours/PhysicsBehaviours.h"
#include "Scripts/foundation/effects/FlyingFeedbackText.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/effects/LifeStealFlyToUiVfx.h"
#include "Scripts/foundation/effects/ParticleAttractor.h"
#include "Scripts/foundation/effects/TitleUIVFX.h"
#include "Scripts/foundation/effects/Toast.h"
#include "Scripts/foundation/effects/VeilController.h"
#include "Scripts/foundation/motion/DynamicTest.h"
#include "Scripts/foundation/motion/IdleAnimator.h"
#include "Scripts/foundation/pools/PoolableParticle.h"
#include "Scripts/foundation/shock_waves/ShockWaveListeners.h"
#include "Scripts/foundation/triggers/TimedTriggers.h"
#include "Scripts/foundation/widgets/FolderTabGraphic.h"
#include "Scripts/foundation/widgets/ImageWidgets.h"
#include "Scripts/foundation/widgets/LayoutWidgets.h"
#include "Scripts/foundation/widgets/NotificationDisplay.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"
#include "Scripts/foundation/windows/BasicUI.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/foundation/windows/SidePanelAutoScroll.h"
#include "Scripts/foundation/windows/Tab.h"
#include "Scripts/foundation/windows/TabButton.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/foundation/windows/WindowsManager.h"

namespace Kestrane {

// A type listed here is only made known. `GameplayInstaller` separately binds the scene's
// instances of `TabsManager`, `FlyingIconLayer` and the two lens controllers, so those four appear
// in both places.
void RegisterFoundationViews(Registry& registry) {
    // The scroll config is registered as a data asset because it holds tuning and is not attached
    // to an object in a scene.
    registry.Components<TweenWindow, Tab, TabButton, TabsManager, InfoPopup, SidePanelAutoScroll>().DataAssets<SidePanelScrollConfig>();
    // The qualifier on `Panels::Window` keeps the interface window apart from the platform
    // `Window` that `Game` opens.
    registry.Components<Transition, Fade, Panels::Window, UIKitTransition, BasicUI, FadingUI, SlidingUI>();

    registry.Components<NotificationDisplay, ResourceUIAnimator, FlyingIconLayer, FolderTabGraphic, InvertedMask, FlameUIRandomSeed>();
    registry.Components<RectTransformScaler, ResponsiveGridFixedColumns, SafeAreaFitter, DynamicLayoutHelper, OrbitalRotation2D>();

    // The two lens controllers are bound from the scene by the gameplay installer, which looks
    // them up by these same types.
    registry.Components<ChromaticAberrationController, VignetteController, VeilController, TitleUIVFX, FlyingFeedbackText, Toast>();
    registry.Components<LifeStealFlyToUiVfx, particleAttractorLinear, PoolInstaller, PoolableParticle>();

    registry.Components<InteractionTrigger, AdvancedTrigger, DelayedTrigger, ProgressUI, OnCollisionTrigger, OnTriggerTrigger>();
    // One controller, one source and three listeners, each listener with its own reaction to a
    // wave: a force, a colour shake or a position shake.
    registry.Components<ShockWaveController, ShockWaveSource, AddForceSWListener, ColorShakerSWListener, PositionShakerSWListener>();
    registry
        .Components<AddForceOnCall, JointFixer, ParallaxCamera, RotatorToCamera, WaterScroller, AspectRatioManager, IdleScaleAnimator>();
    registry.Components<CameraFreeflight, CharacterMovement, ScreenshotHandler, DynamicTest>();
}

}  // namespace Kestrane
