#pragma once

#include "Scripts/progression/chests/ChestConfig.h"

namespace Kestrane {

struct ChestStage {
    int TrophiesAtStart = 0;
    int Trophies = 0;  ///< At which the chest is ready.
    Asset<ChestConfig> Chest;

    void Describe(Fields& fields) { fields("Trophies", Trophies)("ChestConfig", Chest); }
    float GetProgress(int trophies) const;  ///< From 0 to 1.
};

/// The trophy chest track: a few fixed stages, then a chest every so many trophies. Only collecting moves it on.
class ChestsData : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("tutorialStages", _tutorialStages)("arenaConfigs", _arenaConfigs); }

    ChestStage GetCurrentStage() const;
    int GetCollectableCount(int trophies) const;
    /// `trophies` is the stage's own threshold; the arena decides the next chest and its step.
    static void OnStageCollected(int trophies, int maxUnlockedArena);
    /// Of the first chest a new player earns; 0 for an empty track.
    int FirstChestTrophyRequirement() const;

private:
    const ChestStage& ArenaStage() const;

    std::vector<ChestStage> _tutorialStages;  ///< At rising trophy counts.
    std::vector<ChestStage> _arenaConfigs;    ///< By arena; their trophies are the step between two chests.
};

}  // namespace Kestrane
