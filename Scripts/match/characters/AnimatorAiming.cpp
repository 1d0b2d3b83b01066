/*
 * Plays the arms' animations as the match changes state, and sways the rifle with a looping
 * breath. The victory state only shows the arms; `Victory` starts their animation.
 */
#include "Scripts/match/characters/AnimatorAiming.h"

#include "Engine/animation/Animator.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/flow/GameManager.h"

namespace Kestrane {

void AnimatorAiming::Describe(Fields& fields) { fields("_animator", _animator)("_scopeSound", _scopeSound); }

void AnimatorAiming::Inject(Container& services) { services.Get<GameManager>().OnStateChanged.Subscribe(this, &AnimatorAiming::Follow); }

void AnimatorAiming::Victory() { _animator->Play("Victory"); }

void AnimatorAiming::Follow(GameState state) {
    // A hide still pending from aiming would otherwise make the arms vanish in a later state.
    _hiding.Kill();
    _animator->Object().SetActive(HasAny(state, GameState::PrepareAiming | GameState::Aiming | GameState::Victory));
    if (state == GameState::PrepareAiming) _animator->Play("Reload");
    if (state != GameState::Aiming) return;
    _animator->Play("Raise");
    PlaySound(_scopeSound);
    _hiding = Tween::Delay(this, _animator->StateLength("Raise"), [this] { _animator->Object().SetActive(false); });
}

void Breathing::Describe(Fields& fields) {
    fields("_breatheX", _breatheX)("_breatheY", _breatheY)("_breatheSpeed", _breatheSpeed)("_breatheFactor", _breatheFactor);
}

void Breathing::Update() {
    // Keeping the fraction wraps the phase into 0..1, the span of the curves. At a speed of 0.25
    // one breath takes four seconds.
    _breath = Fraction(_breath + Time::Delta() * _breatheSpeed);
    Object().SetLocalEuler(Vec3(_breatheX.Evaluate(_breath), _breatheY.Evaluate(_breath), 0) * _breatheFactor);
}

}  // namespace Kestrane
