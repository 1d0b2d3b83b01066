#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

KESTRANE_ENUM(VictoryPathStepType, Platform, Checkpoint);

/// One island of a layout.
class VictoryPathStep : public Component {
public:
    VictoryPathStepType type = VictoryPathStepType::Platform;

    void Describe(Fields& fields) override { fields("type", type); }
};

/// The top of a track's template, which gives the track its name.
class VictoryPathLayout : public Component {
public:
    void Describe(Fields& fields) override { fields("steps", _steps); }

    /// The start is left out.
    std::vector<int> GetCheckpointSteps() const {
        std::vector<int> checkpoints;
        for (size_t step = 1; step < _steps.size(); ++step) {
            if (_steps[step]->type == VictoryPathStepType::Checkpoint) checkpoints.push_back(int(step));
        }
        return checkpoints;
    }

private:
    std::vector<Ref<VictoryPathStep>> _steps;  ///< By step; the first is the start.
};

}  // namespace Kestrane
