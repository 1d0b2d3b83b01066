/*
 * Declares the registration of the audio components with a registry.
 */
#pragma once

namespace Kestrane {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace Kestrane
