/*
 * Plays the effect on each spawn and hands it back to the pool when the particle system reports
 * that it has stopped.
 */
#include "Scripts/foundation/pools/PoolableParticle.h"

#include "Engine/render/ParticleSystem.h"

namespace Kestrane {

void PoolableParticle::Describe(Fields& fields) { fields("particleSystem", _particleSystem); }

void PoolableParticle::CreateByPool() {
    if (!_particleSystem) _particleSystem = GetComponent<ParticleSystem>();
    _particleSystem->stopAction = ParticleStopAction::None;
    _particleSystem->OnStopped.Subscribe(this, &PoolableParticle::OnParticleSystemStopped);
}

void PoolableParticle::GetByPool() {
    // The object was switched off when it last stopped, and the pool does not switch it on again.
    Object().SetActive(true);
    _particleSystem->Clear();
    _particleSystem->Play();
}

void PoolableParticle::OnParticleSystemStopped() {
    Object().SetActive(false);
    _poolSystem->Despawn(*this);
}

}  // namespace Kestrane
