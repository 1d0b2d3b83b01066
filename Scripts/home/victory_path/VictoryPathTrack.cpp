/*
 * Converts between a run's step and its checkpoints, using a sorted list of steps that the
 * constructor checks and no method changes.
 */
#include "Scripts/home/victory_path/VictoryPathTrack.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Kestrane {

VictoryPathTrack::VictoryPathTrack(std::string name, std::vector<int> checkpointSteps)
    : _name(std::move(name)), _checkpointSteps(std::move(checkpointSteps)) {
    if (_checkpointSteps.empty()) throw std::invalid_argument("Track '" + _name + "': needs at least one checkpoint");
    // Finds an equal or falling pair, so {3, 3} and {5, 3} both throw. The binary search below
    // relies on this order.
    if (_checkpointSteps.front() <= 0 || std::ranges::adjacent_find(_checkpointSteps, std::greater_equal()) != _checkpointSteps.end())
        throw std::invalid_argument("Track '" + _name + "': checkpoint steps must be positive and rising");
}

int VictoryPathTrack::GetCheckpointStep(int checkpointIndex) const {
    return checkpointIndex < 1 ? 0 : _checkpointSteps[std::min(checkpointIndex, CheckpointCount()) - 1];
}

int VictoryPathTrack::GetCheckpointIndexAtStep(int step) const {
    return GetLastCheckpointStep(step) == step ? GetReachedCheckpointCount(step) : 0;
}

int VictoryPathTrack::GetReachedCheckpointCount(int step) const {
    // Counts the checkpoints at or below the step: with {3, 7}, step 2 gives 0 and step 3 gives 1.
    return int(std::ranges::upper_bound(_checkpointSteps, step) - _checkpointSteps.begin());
}

int VictoryPathTrack::GetWinsToNextCheckpoint(int step) const {
    return std::max(GetCheckpointStep(GetReachedCheckpointCount(step) + 1) - step, 0);
}

float VictoryPathTrack::GetCheckpointProgress(int checkpointIndex, int step) const {
    const int from = GetCheckpointStep(checkpointIndex - 1), to = GetCheckpointStep(checkpointIndex);
    // Past the last checkpoint both bounds are equal, but one of the two comparisons then always
    // holds, so nothing divides by zero.
    return step >= to ? 1.f : step <= from ? 0.f : float(step - from) / float(to - from);
}

}  // namespace Kestrane
