#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/menu_queue/MenuActionConfig.h"

namespace Kestrane {

/// Loads the game scene behind a stepped bar while the SDK and the offer engine start and the remote configuration arrives, and
/// then takes the splash scene away.
class SplashManager : public Component {
public:
    static constexpr const char* GameSceneName = "Game";

    void Describe(Fields& fields) override { fields("steps", steps)("menuActionConfig", menuActionConfig)("sound", _sound); }

private:
    void OnCreate() override;
    Routine LoadGame();
    Routine FillBar();
    void ShowSteps(float progress);

    std::vector<Ref<SceneObject>> steps;  ///< The bar's segments, shown first to last.
    Asset<MenuActionConfig> menuActionConfig;
    Asset<AudioClipExtended> _sound;  ///< As the splash comes up.

    std::shared_ptr<SceneLoad> _asyncLoad;
    std::string _splashSceneName;
    bool _remoteConfigApplied = false;
    int _stepsShown = 0;
};

}  // namespace Kestrane
