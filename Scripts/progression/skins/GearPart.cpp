/*
 * Picks from a part's visualisation the element that suits a body's sex.
 */
#include "Scripts/progression/skins/GearPart.h"

namespace Kestrane {

const SkinElementData* GearPart::TryGetElementData(Sex sex) const {
    if (!visualisation) return nullptr;
    const std::vector<SkinVersions>& versions = visualisation->holdersData;
    // With versions Unisex A, Male B and Male C, Male gets C and Female gets A.
    for (const Sex wanted : {sex, Sex::Unisex}) {
        const auto found = std::ranges::find(versions.rbegin(), versions.rend(), wanted, &SkinVersions::sex);
        if (found != versions.rend()) return &found->elementData;
    }
    return nullptr;
}

}  // namespace Kestrane
