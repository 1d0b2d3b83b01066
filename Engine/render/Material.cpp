/*
 * Names the fields of Material to a Fields object; the RenderProperties that a renderer lays over
 * it are not among them.
 */
#include "Engine/render/Material.h"

namespace Kestrane {

void Material::Describe(Fields& fields) {
    fields("shading", shading)("blend", blend)("color", color)("emission", emission)("texture", texture);
    fields("glow", glow)("rim", rim)("specular", specular)("haze", haze)("order", order);
    fields("twoSided", twoSided)("depthTest", depthTest)("castShadows", castShadows)("receiveShadows", receiveShadows);
}

}  // namespace Kestrane
