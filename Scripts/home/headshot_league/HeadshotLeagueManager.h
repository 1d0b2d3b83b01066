#pragma once

#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/home/headshot_league/HeadshotLeagueState.h"
#include "Scripts/home/headshot_league/LeagueData.h"

namespace Kestrane {

class BotProfileHelper;
class Container;
class ITutorialLevel;

/// One row of the league table.
struct LeaderboardRowSnapshot {
    int Rank = 0;  ///< From 1.
    int Headshots = 0;
    bool IsPlayer = false;
    const TournamentBotRuntime* Bot = nullptr;  ///< Null on the player's row.
};

/// A week of headshots against simulated players. The bots score after each of the player's matches and for each whole hour that
/// passed while the table was not looked at, within caps drawn when the league began. The player's rank wins a prize, paid when the
/// final result is claimed; then the next league begins.
class HeadshotLeagueManager final : public Tracked, public ILeagueStanding {
public:
    static constexpr std::string_view LastSeenLeagueRankPrefKey = "HL_LastSeenRank";
    static constexpr std::string_view LastSeenLeagueHeadshotsPrefKey = "HL_LastSeenHeadshots";

    /// Restores the stored league.
    explicit HeadshotLeagueManager(const LeagueData& leagueConfiguration);
    /// Follows the game's matches from now on.
    void Inject(Container& services);

    // Queries

    bool IsLeagueSystemEnabled() const { return _config.isEnabled; }
    bool IsLeagueHomeButtonConfigured() const { return IsLeagueSystemEnabled(); }
    bool IsPlayerLeagueUnlockedByLevel() const;
    int LeagueUnlockLevelThreshold() const { return _config.unlockMatchCount; }
    bool HasLeagueSession() const { return IsLeagueSystemEnabled() && !_bots.empty(); }
    bool HasActiveLeague() const;
    bool HasFinishedLeagueAwaitingClear() const { return HasLeagueSession() && !HasActiveLeague(); }
    bool ShouldShowHomeScreenButton() const { return IsLeagueSystemEnabled() && (IsPlayerLeagueUnlockedByLevel() || HasLeagueSession()); }
    bool IsHeadshotLeagueProgressLocked() const { return !IsPlayerLeagueUnlockedByLevel() && !HasLeagueSession(); }
    int PlayerRank() const;
    int LastSeenLeagueRank() const;
    int LastSeenLeagueHeadshotsOr(int fallback) const;
    bool IsRankedUpAgainstLastSeen(int rank) const;
    bool IsRankedUp() const { return IsRankedUpAgainstLastSeen(PlayerRank()); }
    std::optional<TournamentRankReward> GetRewardForRank(int rank) const;
    void CopySortedLeaderboard(std::vector<LeaderboardRowSnapshot>& destination) const;
    std::optional<LeagueStanding> TryGetHeadshotTournamentAnalytics() const override;

    const std::vector<TournamentBotRuntime>& Bots() const { return _bots; }
    int PlayerTournamentHeadshots() const { return _playerHeadshots; }
    DateTime LeagueEndsAtUtc() const { return _leagueEndsAtUtc; }
    int TournamentId() const { return _tournamentId; }
    int SimulationTurns() const { return _simulationTurns; }
    const LeagueData& Configuration() const { return _config; }

    // Commands

    void EnsureLeagueSessionIfUnlocked();
    void BeginNewLeague();
    /// Ends the league once its prize is paid; a record carrying the next number stays.
    void ClearLeague();
    /// Lets the bots score for the whole hours since they last did.
    void TickOfflineSimulationNow();
    void PersistLastSeenLeagueSnapshot(int rank, int headshots);
    /// A match was won or lost.
    void OnBattleSettled();

    // Developer commands

    void CheatSimulateLeagueBotsOneStep();
    void CheatAddPlayerTournamentHeadshots(int headshots);
    void CheatFastForwardSimulatedTimeHours(float hours);
    void FastForwardSimulatedTime(TimeSpan delta);

    static std::vector<Asset<BotData>> ExpandComposition(const LeagueData& league);

private:
    void DeclareCheats();
    std::string DescribeLeague() const;
    bool IsTutorialLevel() const;
    void TryRestorePersistedSession();
    void PersistSnapshot() const;
    void ClearMemory();
    static void DeleteLastSeen();
    void SimulateAllBots();
    void SimulateBotsAfterPlayerMatch();
    void ApplyElapsedOfflineHours(DateTime now);
    std::string BuildLeaderboardTopJson() const;

    const LeagueData& _config;
    Ref<ITutorialLevel> _tutorialManager;
    Ref<BotProfileHelper> _botProfileHelper;
    std::vector<TournamentBotRuntime> _bots;
    DateTime _leagueEndsAtUtc, _lastSimulationUtc;
    int _playerHeadshots = 0;
    int _tournamentId = 0;
    int _simulationTurns = 0;
};

}  // namespace Kestrane
