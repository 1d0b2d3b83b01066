/*
 * Turns an ice round's impact into a slowing cloud, passing on only the x of the hit because the
 * cloud picks its own depth.
 */
#include "Scripts/match/special_ammo/IceBullet.h"

#include "Scripts/foundation/settings/HapticFeedback.h"

namespace Kestrane {

void IceBullet::GoOff(const Impact& impact, const SpecialAmmoEffect& effect) {
    constexpr float EffectLifetime = 1;  // seconds
    _cloud.Instantiate().Init(impact.point.x, effect.areaRadius, effect.slowFactor);
    PlayCopy(_hitVFX, impact.point, EffectLifetime);
    HapticFeedback::Light();
}

}  // namespace Kestrane
