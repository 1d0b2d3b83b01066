#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/match/opponents/OpponentInfo.h"

namespace Kestrane {

struct RegionData {
    std::string Name;
    std::vector<std::string> CountryCodes;

    void Describe(Fields& fields) { fields("Name", Name)("CountryCodes", CountryCodes); }
    bool Contains(std::string_view code) const { return std::ranges::count(CountryCodes, code) > 0; }
};

/// The part of `BotsData` that a download may change.
struct BotsRemotePayload {
    bool isEnabled = false;  ///< The persona picker; otherwise the legacy one.
    // Weights of the four modes.
    float visibilityFullChance = 0.729f, visibilityNameOnlyChance = 0.081f, visibilityPictureOnlyChance = 0.081f,
          visibilityNoneChance = 0.109f;
    float ownRegionChance = 0;
    int recentBotsWindow = 50;  ///< How many recent names and portraits are avoided.

    void Describe(Fields& fields);
    std::array<float, 4> Weights() const {
        return {visibilityFullChance, visibilityNameOnlyChance, visibilityPictureOnlyChance, visibilityNoneChance};
    }
};

/// Everyone the player can meet.
class BotsData : public RemoteJsonEntry<BotsRemotePayload> {
public:
    static constexpr int MinRecentBotsWindow = 50;

    std::vector<BotPersona> Personas;
    std::vector<RegionData> Regions;
    BotsRemotePayload settings;

    const RegionData* GetRegion(std::string_view countryCode) const;

private:
    void DescribeValues(Fields& fields) override;
    bool Validate(const BotsRemotePayload& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const BotsRemotePayload& payload) override { settings = payload; }
};

}  // namespace Kestrane
