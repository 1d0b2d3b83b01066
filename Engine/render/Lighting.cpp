/*
 * Lists the fields of Lighting by name to a Fields object. A field added to the struct has to be
 * added here as well to be reached that way.
 */
#include "Engine/render/Lighting.h"

namespace Kestrane {

void Lighting::Describe(Fields& fields) {
    fields("sunAngles", sunAngles)("sunColor", sunColor)("sunIntensity", sunIntensity);
    fields("skyLight", skyLight)("groundLight", groundLight)("rimLight", rimLight);
    fields("zenithColor", zenithColor)("horizonColor", horizonColor)("zenithAngle", zenithAngle)("sunGlow", sunGlow);
    fields("hazeColor", hazeColor)("hazeRange", hazeRange)("hazeStrength", hazeStrength);
    fields("shadows", shadows)("shadowMin", shadowMin)("shadowMax", shadowMax);
}

}  // namespace Kestrane
