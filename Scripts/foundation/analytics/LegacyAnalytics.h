#pragma once

#include <string_view>

namespace Kestrane {

/// The moments of a match and of the first-match tutorial, each as the events that it stands for.
class LegacyAnalytics {
public:
    static void LevelStarted();
    /// Also offers the rate-us dialog, so call it before the battle is counted.
    static void LevelCompleted();
    static void LevelFail();
    static void TutorialStageStart(int stage, std::string_view stepName);
    static void TutorialShot(int shotCounter);
};

}  // namespace Kestrane
