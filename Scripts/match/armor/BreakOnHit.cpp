#include "Scripts/match/armor/BreakOnHit.h"

#include "Engine/physics/Rigidbody.h"

namespace Kestrane {

void BreakOnHit::Hit(Vec3, Vec3) {
    if (std::exchange(_broken, true)) return;
    for (const auto& [part, mass] : _splitParts)
        if (part) part->GetOrAddComponent<Rigidbody>().mass = std::max(mass, MinMass);
    if (auto* core = GetComponent<Rigidbody>()) core->mass = std::max(_coreMass, MinMass);
    DestroyComponent();
}

}  // namespace Kestrane
