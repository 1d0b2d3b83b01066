/*
 * Keeps battle counts per mission as one JSON value in local storage. Each call loads the whole
 * set, works on that copy and must write it back for a change to last.
 */
#include "Scripts/foundation/analytics/MissionLaunchesCounter.h"

#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

MissionLaunchesCounter Load() {
    return LocalStorage::GetJson<MissionLaunchesCounter>(MissionLaunchesCounter::StorageKey).value_or(MissionLaunchesCounter{});
}

// The reference points into the vector, so it is valid only until another mission is added.
MissionLaunchesData& FindOrAdd(MissionLaunchesCounter& counter, int missionId) {
    const auto found = std::ranges::find(counter.MissionsData, missionId, &MissionLaunchesData::MissionId);
    return found != counter.MissionsData.end() ? *found : counter.MissionsData.emplace_back(MissionLaunchesData{missionId});
}

}  // namespace

MissionLaunchesData MissionLaunchesCounter::Get(int missionId) {
    MissionLaunchesCounter counter = Load();
    // Returns a copy. A record added here for an unknown mission carries its number and zeros, and
    // is not stored.
    return FindOrAdd(counter, missionId);
}

int MissionLaunchesCounter::NextBattleNumber(int missionId) {
    MissionLaunchesCounter counter = Load();
    const size_t known = counter.MissionsData.size();
    const int launches = FindOrAdd(counter, missionId).Launches;
    // The list grows only when the mission was unknown, so known ones cost no write.
    if (counter.MissionsData.size() > known) LocalStorage::SetJson(StorageKey, counter);
    return launches + 1;
}

// Headshots add up over battles, won or lost.
void MissionLaunchesCounter::CountBattle(int missionId, bool won, int headshots) {
    MissionLaunchesCounter counter = Load();
    MissionLaunchesData& mission = FindOrAdd(counter, missionId);
    mission.Launches += 1;
    mission.Wins += won ? 1 : 0;
    mission.Headshots += headshots;
    LocalStorage::SetJson(StorageKey, counter);
}

}  // namespace Kestrane
