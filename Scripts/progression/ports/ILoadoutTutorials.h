#pragma once

#include <functional>

namespace Kestrane {

/// The guided taps that teach boosters and special ammunition. Implemented by the home screen's tutorial runner.
class ILoadoutTutorials {
public:
    virtual bool IsBoosterChestTutorialRunning() const = 0;
    virtual void CompleteBoosterChestStep() = 0;

    virtual bool IsAmmoEquipTutorialRunning() const = 0;
    /// Calls back when the tutorial ends, or at once when it cannot start.
    virtual void TryStartAmmoEquipTutorial(std::function<void()> onDone) = 0;

protected:
    ~ILoadoutTutorials() = default;
};

}  // namespace Kestrane
