/*
 * Registers the audio source and listener components with the given registry.
 */
#include "Engine/audio/AudioModule.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Registry.h"

namespace Kestrane {

void RegisterAudio(Registry& registry) { registry.Components<AudioSource, AudioListener>(); }

}  // namespace Kestrane
