#pragma once

#include <string>
#include <vector>

namespace Kestrane {

/// Where a track's checkpoints lie. Step 0 is the start, and checkpoints count from 1.
class VictoryPathTrack {
public:
    /// Throws unless there is a checkpoint, and the steps are positive and rising.
    VictoryPathTrack(std::string name, std::vector<int> checkpointSteps);

    const std::string& Name() const { return _name; }
    const std::vector<int>& CheckpointSteps() const { return _checkpointSteps; }
    int CheckpointCount() const { return int(_checkpointSteps.size()); }
    int StepCount() const { return _checkpointSteps.back(); }  ///< The step that completes a run.

    /// Checkpoint 0 is the start. One beyond the track, owed from a longer one, is its last.
    int GetCheckpointStep(int checkpointIndex) const;
    int GetCheckpointIndexAtStep(int step) const;  ///< 0 between checkpoints.
    int GetReachedCheckpointCount(int step) const;
    int GetLastCheckpointStep(int step) const { return GetCheckpointStep(GetReachedCheckpointCount(step)); }
    int GetWinsToNextCheckpoint(int step) const;  ///< 0 once all are reached.
    /// From 0 at the checkpoint before to 1 at this one.
    float GetCheckpointProgress(int checkpointIndex, int step) const;

private:
    std::string _name;
    std::vector<int> _checkpointSteps;
};

}  // namespace Kestrane
