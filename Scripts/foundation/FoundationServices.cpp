/*
 * Makes the foundation's service components and the ads config known to the registry, and hands it
 * the hooks that prepare settings, audio, storage and remote configuration before the first scene.
 */
#include "Scripts/foundation/FoundationServices.h"

#include "Engine/scene/Registry.h"
#include "Scripts/foundation/ads/AdsConfig.h"
#include "Scripts/foundation/ads/RewardButton.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/audio/AudioManager.h"
#include "Scripts/foundation/controls/HapticToggle.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"
#include "Scripts/foundation/sdk/local/PlaceholderAd.h"
#include "Scripts/foundation/sdk/local/SdkDialog.h"
#include "Scripts/foundation/settings/Settings.h"
#include "Scripts/foundation/startup/LoadingTransition.h"
#include "Scripts/foundation/startup/SplashManager.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {

// Nothing starts here: the hooks are passed as functions for the registry to call later.
void RegisterFoundationServices(Registry& registry) {
    registry.Components<AudioManager, AudioOnEnable>();
    registry.Components<RemoteConfigController, SplashManager, LoadingTransition, QVKAnalyticsHelper>();
    registry.Components<HapticButton, AdjustableHapticButton, HapticToggle, RewardButton>();
    registry.Components<PlaceholderAd, SdkDialog>();
    // `AdHelper` loads its asset by the name "AdsConfig" and treats interstitials as switched off
    // when there is none.
    registry.DataAssets<AdsConfig>();

    registry.BeforeFirstScene(Settings::Init);
    registry.BeforeFirstScene(AudioManager::Install);
    // `Game` opens the data folder and writes the stored preferences before it registers features,
    // so the launch is recorded in this launch's store.
    registry.BeforeFirstScene(LocalStorage::RecordAppLaunch);
    registry.BeforeFirstScene(RemoteConfigController::Initialize);
    registry.BeforeFirstScene(RemoteConfigOverrides::Initialize);
}

}  // namespace Kestrane
