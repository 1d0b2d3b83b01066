#pragma once

namespace Kestrane {

class Registry;

/// Registers storage, settings, audio, remote configuration, start-up, ads and analytics, with their start-up hooks.
void RegisterFoundationServices(Registry& registry);

}  // namespace Kestrane
