/*
 * Reads the stored streak once, then moves or resets it on each victory and defeat and stores the
 * result straight away.
 */
#include "Scripts/match/flow/WinStreakCounter.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchConfigs.h"

namespace Kestrane {
namespace {

constexpr std::string_view SaveKey = "WinStreakSaveKey";

}  // namespace

WinStreakCounter::WinStreakCounter(GameManager& gameManager)
    : _winStreakConfig(Asset<WinStreakConfig>::Load("WinStreakConfig")), _streak(LocalStorage::GetInt(SaveKey)) {
    // From -3 a win gives 0 with resetNegativeStreakOnWin and -2 without; from 2 it gives 3 either
    // way.
    gameManager.OnVictory.Subscribe(this,
                                    [this] { SaveWinStreak(_streak < 0 && _winStreakConfig->resetNegativeStreakOnWin ? 0 : _streak + 1); });
    // From 3 a defeat gives 0, and only the next one gives -1.
    gameManager.OnDefeat.Subscribe(this, [this] { SaveWinStreak(_streak > 0 ? 0 : _streak - 1); });
}

void WinStreakCounter::SaveWinStreak(int streak) {
    _streak = streak;
    Log::Info(Format("Current winStreak: {0}", streak));
    LocalStorage::SetInt(SaveKey, streak);
}

}  // namespace Kestrane
