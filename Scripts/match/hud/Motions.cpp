/*
 * Faces objects towards the main camera and picks a spin's starting angle.
 */
#include "Scripts/match/hud/Motions.h"

#include "Engine/core/Random.h"
#include "Engine/render/Camera.h"

namespace Kestrane {

void Billboard::LateUpdate() {
    if (const Camera* camera = Camera::Main()) Object().LookAt(camera->Object().Position(), camera->Object().Up());
}

void ConstantRotation::OnFirstFrame() {
    _angles = ToEuler(Object().Rotation());
    // Up to two seconds of turning either way, so copies spin out of step.
    if (_randomOnStart) Turn(Random::Range(-2.0f, 2.0f));
}

}  // namespace Kestrane
