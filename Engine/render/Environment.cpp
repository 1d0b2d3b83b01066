/*
 * Finds the lighting in force: that of the environment enabled last, or else a default Lighting,
 * built once and kept.
 */
#include "Engine/render/Environment.h"

#include "Engine/render/EnabledList.h"

namespace Kestrane {

const Lighting& Environment::Current() {
    static const Lighting noon;
    const auto& enabled = EnabledList<Environment>::All();
    return enabled.empty() ? noon : enabled.back()->lighting;
}

void Environment::OnEnable() { EnabledList<Environment>::Add(this); }
void Environment::OnDisable() { EnabledList<Environment>::Remove(this); }

}  // namespace Kestrane
