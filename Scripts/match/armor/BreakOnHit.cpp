/*
 * The first hit gives the listed parts rigidbodies with masses of at least `MinMass`, plays the
 * effects and removes this component; `_broken` turns away a further hit.
 */
#include "Scripts/match/armor/BreakOnHit.h"

#include "Engine/physics/Rigidbody.h"

namespace Kestrane {

void BreakOnHit::Hit(Vec3 point, Vec3) {
    if (std::exchange(_broken, true)) return;
    for (const auto& [part, mass] : _splitParts)
        if (part) part->GetOrAddComponent<Rigidbody>().mass = std::max(mass, MinMass);
    if (auto* core = GetComponent<Rigidbody>()) core->mass = std::max(_coreMass, MinMass);
    if (_hitVFX) {
        _hitVFX->Object().SetPosition(point);
        _hitVFX->Object().SetActive(true);
        _hitVFX->Play();
    }
    PlaySound(_hitSFX, point);
    DestroyComponent();
}

}  // namespace Kestrane
