#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

/// Says no to a purchase for which there is neither the balance nor a top-up.
inline void ShowRefusal(SceneObject& view) {
    constexpr float Degrees = 3, Seconds = 0.4f;
    PlaySound(Asset<AudioClipExtended>::Load("Sounds/UI/Negative"));
    Tween::CompleteAll(&view);
    Tween::PunchRotation(view, {0, 0, Degrees}, Seconds).SetUnscaled();
}

}  // namespace Kestrane
