#include "Scripts/app/Features.h"

#include "Engine/scene/Registry.h"

namespace Kestrane {

void RegisterFeatures([[maybe_unused]] Registry& registry, [[maybe_unused]] const GameOptions& options) {
    // Foundation

    // Match

    // Progression

    // Shop

    // Home
}

}  // namespace Kestrane
