/*
 * Reads the bots' data, finds a country's region and checks downloaded settings before they are
 * used.
 */
#include "Scripts/match/opponents/BotsData.h"

#include "Engine/core/Format.h"

namespace Kestrane {

void BotsRemotePayload::Describe(Fields& fields) {
    fields("isEnabled", isEnabled)("visibilityFullChance", visibilityFullChance)("visibilityNameOnlyChance", visibilityNameOnlyChance);
    fields("visibilityPictureOnlyChance", visibilityPictureOnlyChance)("visibilityNoneChance", visibilityNoneChance);
    fields("ownRegionChance", ownRegionChance)("recentBotsWindow", recentBotsWindow);
}

void BotsData::DescribeValues(Fields& fields) {
    fields("Personas", Personas)("Regions", Regions);
    // Called directly, so the settings' fields lie beside `Personas` and `Regions` and not in an
    // object of their own.
    settings.Describe(fields);
}

// The first region that lists the code wins. The pointer leads into `Regions`, so it lasts only
// until that list changes.
const RegionData* BotsData::GetRegion(std::string_view countryCode) const {
    const auto region = std::ranges::find_if(Regions, [&](const RegionData& candidate) { return candidate.Contains(countryCode); });
    return region == Regions.end() ? nullptr : &*region;
}

bool BotsData::Validate(const BotsRemotePayload& payload, std::vector<std::string>& problems) {
    for (const float weight : payload.Weights()) {
        if (weight < 0) problems.push_back(Format("visibility chance {0} is negative", weight));
    }
    // `RollMode` needs a positive total to choose by. After a negative weight this check is
    // skipped, as that problem is already reported.
    if (problems.empty() && std::ranges::max(payload.Weights()) <= 0) problems.push_back("all four visibility chances are 0");
    if (payload.ownRegionChance < 0 || payload.ownRegionChance > 1)
        problems.push_back(Format("ownRegionChance {0} is outside 0..1", payload.ownRegionChance));
    if (payload.recentBotsWindow < MinRecentBotsWindow) {
        problems.push_back(Format("recentBotsWindow {0} is below {1}", payload.recentBotsWindow, MinRecentBotsWindow));
    }
    return problems.empty();
}

}  // namespace Kestrane
