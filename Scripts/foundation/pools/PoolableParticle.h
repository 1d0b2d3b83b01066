#pragma once

#include "Scripts/foundation/pools/PoolSystem.h"

namespace Kestrane {

class ParticleSystem;

/// An effect that plays from the start whenever it is spawned, and returns to its pool by itself.
class PoolableParticle : public Component, public IPoolableItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_poolSystem); }

    void CreateByPool() override;
    void GetByPool() override;

private:
    void OnParticleSystemStopped();

    Ref<ParticleSystem> _particleSystem;  ///< The one on this object when not set.
    Ref<PoolSystem> _poolSystem;
};

}  // namespace Kestrane
