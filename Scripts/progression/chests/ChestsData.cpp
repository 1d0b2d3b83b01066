/*
 * Places the player on the trophy chest track from two saved numbers: the threshold of the last
 * collected chest and the arena passed in with it. Fixed stages above the saved threshold come
 * first, and after them the saved arena's entry repeats as a step.
 */
#include "Scripts/progression/chests/ChestsData.h"

#include "Engine/core/Math.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr std::string_view TrophiesKey = "chestPrevStageTrophies", ArenaKey = "chestPrevMaxUnlockedArena";

}  // namespace

float ChestStage::GetProgress(int trophies) const { return Clamp01(float(trophies - TrophiesAtStart) / float(Trophies - TrophiesAtStart)); }

const ChestStage& ChestsData::ArenaStage() const {
    // With no arena saved yet, -1 clamps to the first entry; an arena past the end uses the last
    // one. The list must not be empty, or at() throws.
    return _arenaConfigs.at(Clamp(LocalStorage::GetInt(ArenaKey, -1), 0, int(_arenaConfigs.size()) - 1));
}

// Progress starts from the saved threshold, not from the stage before in the list.
ChestStage ChestsData::GetCurrentStage() const {
    const int collected = LocalStorage::GetInt(TrophiesKey);
    for (const ChestStage& stage : _tutorialStages) {
        if (stage.Trophies > collected) return {collected, stage.Trophies, stage.Chest};
    }
    return {collected, collected + ArenaStage().Trophies, ArenaStage().Chest};
}

int ChestsData::GetCollectableCount(int trophies) const {
    int count = 0, reached = LocalStorage::GetInt(TrophiesKey);
    for (const ChestStage& stage : _tutorialStages) {
        if (stage.Trophies <= reached) continue;
        if (trophies < stage.Trophies) return count;
        ++count;
        reached = stage.Trophies;
    }
    const int step = ArenaStage().Trophies;
    // With stages at 10 and 30, a step of 50, a saved count of 0 and 135 trophies, both stages
    // count and (135 - 30) / 50 adds 2, giving 4. The max keeps trophies lost since the last
    // collection from counting below zero.
    return step > 0 ? count + std::max(trophies - reached, 0) / step : count;
}

int ChestsData::FirstChestTrophyRequirement() const {
    if (!_tutorialStages.empty()) return _tutorialStages.front().Trophies;
    return _arenaConfigs.empty() ? 0 : _arenaConfigs.front().Trophies;
}

void ChestsData::OnStageCollected(int trophies, int maxUnlockedArena) {
    // The arena is saved along with the threshold, so reaching a new arena halfway to a chest does
    // not change that chest or its step.
    LocalStorage::SetInt(TrophiesKey, trophies);
    LocalStorage::SetInt(ArenaKey, maxUnlockedArena);
}

}  // namespace Kestrane
