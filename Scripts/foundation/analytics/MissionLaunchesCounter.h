#pragma once

#include <vector>

#include "Engine/core/Fields.h"

namespace Kestrane {

/// The battles of one mission. A mission's number is its arena's index + 1.
struct MissionLaunchesData {
    int MissionId = 0;
    int Launches = 0;
    int Wins = 0;
    int Headshots = 0;

    void Describe(Fields& fields) { fields("MissionId", MissionId)("Launches", Launches)("Wins", Wins)("Headshots", Headshots); }
};

/// The stored battle counts of every mission met so far.
struct MissionLaunchesCounter {
    static constexpr std::string_view StorageKey = "missionLaunchesKey";

    std::vector<MissionLaunchesData> MissionsData;

    /// Zeros for a mission not met yet.
    static MissionLaunchesData Get(int missionId);
    /// The number of the mission's next battle, from 1. A mission met for the first time is stored.
    static int NextBattleNumber(int missionId);
    static void CountBattle(int missionId, bool won, int headshots);

    void Describe(Fields& fields) { fields("MissionsData", MissionsData); }
};

}  // namespace Kestrane
