#pragma once

#include "Scripts/match/special_ammo/AreaRound.h"
#include "Scripts/match/special_ammo/IceCloudZone.h"

namespace Kestrane {

/// An ice round leaves a freezing cloud on the target's side, whatever it strikes.
class IceBullet : public AreaRound {
public:
    IceBullet() : AreaRound(SpecialAmmoType::Ice) {}

    void Describe(Fields& fields) override { fields("cloud", _cloud)("hitVFX", _hitVFX); }

private:
    void GoOff(const Impact& impact, const SpecialAmmoEffect& effect) override;

    Prefab<IceCloudZone> _cloud;
    Prefab<ParticleSystem> _hitVFX;
};

}  // namespace Kestrane
