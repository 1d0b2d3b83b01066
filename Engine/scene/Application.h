#pragma once

#include <string>

#include "Engine/core/AppOwned.h"
#include "Engine/scene/Registry.h"

namespace Kestrane {

/// One run of the game: it owns every scene and all `AppOwned` state, and runs frames when told to. There is one at a time.
/// Add asset folders, register modules and features, `Start`, then call `RunFrame` until it is time to quit.
class Application {
public:
    Application() = default;
    ~Application();

    Registry& GetRegistry() { return AppOwned<Registry>(); }
    /// The container above those of all scenes.
    Container& Services() { return AppOwned<Container>(); }

    /// Runs the early start-up hooks, loads the first scene and runs the late hooks.
    void Start(const std::string& firstScene);
    void RunFrame(double realSeconds);
    /// Destroys every scene and ends every routine. The destructor does it too; call it first to save what that writes.
    void Stop();

private:
    static void AdvanceTime(double realSeconds);
    static void RunFixedSteps();

    AppScope _scope;
};

}  // namespace Kestrane
