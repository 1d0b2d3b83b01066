#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/GameState.h"

namespace Kestrane {

class Animator;
class AudioClipExtended;

/// The player's first-person arms: they reload during the lead-in, bring the scope to the eye, and celebrate a win.
class AnimatorAiming : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Victory();

private:
    void Follow(GameState state);

    Ref<Animator> _animator;  ///< On the arms, which are hidden while the eye is at the scope.
    Asset<AudioClipExtended> _scopeSound;

    Tween _hiding;
};

/// Sways its object with a breath cycle. The rifle hangs below it with its cameras, so the reticle never lies.
class Breathing : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Curve _breatheX, _breatheY;  ///< Pitch and yaw over one cycle, 0..1.
    float _breatheSpeed = 1;     ///< Cycles a second.
    float _breatheFactor = 1;    ///< Degrees.
    float _breath = 0;
};

}  // namespace Kestrane
