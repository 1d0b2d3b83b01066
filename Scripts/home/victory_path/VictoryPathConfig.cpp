/*
 * Holds the event's tuning with its built-in defaults, checks a downloaded replacement, and finds
 * the map layouts by name. A payload replaces the tuning as a whole, so Validate() checks the
 * heart values against each other within the payload, not against the current ones. Layouts stay
 * local and also supply the checkpoint steps of the tracks.
 */
#include "Scripts/home/victory_path/VictoryPathConfig.h"

#include <algorithm>

namespace Kestrane {

void VictoryPathTuning::Describe(Fields& fields) {
    fields("isEnabled", isEnabled)("unlockBattleCount", unlockBattleCount)("minFirstRunSeconds", minFirstRunSeconds)("track", track);
    fields("maxHearts", maxHearts)("startHearts", startHearts);
    fields("checkpointResetHearts", checkpointResetHearts)("checkpointRefillHearts", checkpointRefillHearts);
    fields("rvReviveHearts", rvReviveHearts)("rvRevivesPerSegment", rvRevivesPerSegment)("extraHeartRvEnabled", extraHeartRvEnabled);
    fields("gemReviveEnabled", gemReviveEnabled)("gemRevivePrice", gemRevivePrice);
}

VictoryPathConfig::VictoryPathConfig()
    : VictoryPathTuning{.isEnabled = true,
                        .unlockBattleCount = 35,
                        .minFirstRunSeconds = 16 * 3600,
                        .track = {},
                        .maxHearts = 3,
                        .startHearts = 2,
                        .checkpointResetHearts = 1,
                        .checkpointRefillHearts = 2,
                        .rvReviveHearts = 2,
                        .rvRevivesPerSegment = 1,
                        .extraHeartRvEnabled = true,
                        .gemReviveEnabled = true,
                        .gemRevivePrice = 50} {}

void VictoryPathConfig::DescribeValues(Fields& fields) {
    // Qualified because a plain Describe here would name the remote entry's method, which the
    // class brings in with its using declaration.
    VictoryPathTuning::Describe(fields);
    fields("trackLayouts", trackLayouts, NotRemote);
}

Prefab<VictoryPathLayout> VictoryPathConfig::GetLayout(const std::string& trackName) const {
    // Empty entries are skipped in the search by name.
    const auto found =
        std::ranges::find_if(trackLayouts, [&](const auto& layout) { return layout && layout->Object().Name() == trackName; });
    return found != trackLayouts.end() ? *found : trackLayouts.empty() ? Prefab<VictoryPathLayout>{} : trackLayouts.front();
}

std::vector<VictoryPathTrack> VictoryPathConfig::BuildTracks() const {
    std::vector<VictoryPathTrack> tracks;
    for (const auto& layout : trackLayouts) tracks.emplace_back(layout->Object().Name(), layout->GetCheckpointSteps());
    return tracks;
}

bool VictoryPathConfig::Validate(const RemotePayload& payload, std::vector<std::string>& problems) {
    // ApplyPayload() calls value(), which throws on an empty payload, so that is refused here.
    if (!payload) {
        problems.emplace_back("empty payload");
        return false;
    }
    const VictoryPathTuning& next = *payload;
    // The list may already hold problems from elsewhere; only those added below make this payload
    // fail.
    const size_t known = problems.size();
    // The smallest of the five stands for all: one 0 among them is enough to fail.
    if (std::min({next.maxHearts, next.startHearts, next.checkpointResetHearts, next.checkpointRefillHearts, next.rvReviveHearts}) < 1)
        problems.emplace_back("Heart values must be at least 1");
    // With 1 heart after a reset and a maximum of 3, a video revive may give 1 to 3 hearts. This
    // way it never leaves the player worse off than going back for free.
    if (next.rvReviveHearts < next.checkpointResetHearts || next.rvReviveHearts > next.maxHearts)
        problems.emplace_back("Heart values must satisfy checkpointResetHearts <= rvReviveHearts <= maxHearts");
    if (next.startHearts > next.maxHearts || next.checkpointRefillHearts > next.maxHearts)
        problems.emplace_back("startHearts and checkpointRefillHearts must not exceed maxHearts");
    return problems.size() == known;
}

}  // namespace Kestrane
