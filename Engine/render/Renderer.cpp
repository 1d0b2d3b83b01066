/*
 * Gives renderers their shared template fields and keeps them listed while enabled. An override of
 * `OnEnable` or `OnDisable` must call the one here, or the list goes wrong.
 */
#include "Engine/render/Renderer.h"

#include "Engine/render/EnabledList.h"

namespace Kestrane {

void Renderer::Describe(Fields& fields) {
    fields("tint", properties.color)("emission", properties.emission)("textureOffset", properties.textureOffset)("height",
                                                                                                                 properties.height);
}

void Renderer::OnEnable() { EnabledList<Renderer>::Add(this); }
void Renderer::OnDisable() { EnabledList<Renderer>::Remove(this); }

}  // namespace Kestrane
