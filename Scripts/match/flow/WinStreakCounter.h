#pragma once

#include "Engine/scene/Assets.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"

namespace Kestrane {

class GameManager;
class WinStreakConfig;

/// Counts wins in a row upwards and losses in a row downwards, across launches.
class WinStreakCounter : public Tracked, public IWinStreak {
public:
    explicit WinStreakCounter(GameManager& gameManager);

    int CurrentWinStreak() const override { return _streak; }

private:
    void SaveWinStreak(int streak);

    Asset<WinStreakConfig> _winStreakConfig;
    int _streak;
};

}  // namespace Kestrane
