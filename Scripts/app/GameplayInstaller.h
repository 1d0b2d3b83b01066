#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Binds the game scene's single instances, and with them every port to the class that implements it.
class GameplayInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Kestrane
