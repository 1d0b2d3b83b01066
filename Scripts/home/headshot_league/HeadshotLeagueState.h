/*
 * Keeps each league bot in two shapes, a live one that holds an asset reference and a flat one
 * that holds plain strings and numbers for storage. The persisted state gathers the flat records
 * with the player's count and two times kept as ISO text. TournamentPersistence is the way in and
 * out: FormatUtc makes the text, TryParseUtc reads it back, and TryLoad gives an optional so a
 * caller has to deal with there being no league.
 */
#pragma once

#include "Engine/core/DateTime.h"
#include "Engine/core/Fields.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {

class BotData;
class OpponentInfo;
class Sprite;

/// One league bot.
struct TournamentBotRuntime {
    Asset<BotData> archetype;
    std::string displayName;
    std::string avatarSpriteName;
    std::string countryCode;
    int leagueBotId = 0;  ///< From 1.
    int totalHeadshots = 0;
    int dailyHeadshots = 0;
    int rolledMaxTotal = 0;
    int rolledMaxDaily = 0;

    /// Rolls its caps and its start.
    static TournamentBotRuntime Create(Asset<BotData> archetype);
    void ApplyLeagueVisualProfile(const OpponentInfo* profile);
    /// One step of its score.
    void SimulateStep(bool overflowLimits);
    Asset<Sprite> GetLeagueAvatarSprite() const;
    std::string GetLeaderboardDisplayName() const;
};

// Names the archetype by its asset name where the live bot holds the asset itself. The rolled caps
// are stored next to the scores, so a restored bot can keep the limits it started with.
struct TournamentPersistedBotRecord {
    std::string archetypeAssetName, displayName, avatarSpriteName, countryCode;
    int leagueBotId = 0, rolledMaxTotal = 0, rolledMaxDaily = 0, totalHeadshots = 0, dailyHeadshots = 0;

    // The quoted names are the keys of the stored fields, so renaming one cuts it off from values
    // already saved under the old name.
    void Describe(Fields& fields) {
        fields("archetypeAssetName", archetypeAssetName)("displayName", displayName)("avatarSpriteName", avatarSpriteName);
        fields("countryCode", countryCode)("leagueBotId", leagueBotId)("rolledMaxTotal", rolledMaxTotal)("rolledMaxDaily", rolledMaxDaily);
        fields("totalHeadshots", totalHeadshots)("dailyHeadshots", dailyHeadshots);
    }
};

/// The stored league. Without bots it only carries the number that the next league takes.
struct TournamentPersistedState {
    int tournamentId = 0;
    std::string leagueEndsUtcIso;
    std::string lastSimulationUtcIso;
    int playerHeadshots = 0;
    int simulationTurns = 0;
    std::vector<TournamentPersistedBotRecord> bots;

    void Describe(Fields& fields) {
        fields("tournamentId", tournamentId)("leagueEndsUtcIso", leagueEndsUtcIso)("lastSimulationUtcIso", lastSimulationUtcIso);
        fields("playerHeadshots", playerHeadshots)("simulationTurns", simulationTurns)("bots", bots);
    }
};

class TournamentPersistence {
public:
    static constexpr std::string_view SaveKey = "headshot_tournament_v1";

    static void Save(const TournamentPersistedState& state);
    static void SaveNextTournamentId(int next);
    static std::optional<TournamentPersistedState> TryLoad();
    // No stored state gives 0, which is also the default id of an empty state, so the two look
    // alike to the caller.
    static int ResolveTournamentId(const std::optional<TournamentPersistedState>& state) { return state ? state->tournamentId : 0; }
    static void Delete();
    /// 2027-01-04T12:00:00.0000000Z
    static std::string FormatUtc(DateTime time) { return time.ToIso8601(); }
    static std::optional<DateTime> TryParseUtc(std::string_view text);
};

/// Sent with the league's end: the top rows.
struct HeadshotLeaderboardTopSnapshot {
    std::vector<std::string> t;  ///< "p" for the player, "b" for a bot.
    std::vector<int> h;
    int n = 0;  ///< Simulation turns.

    void Describe(Fields& fields) { fields("t", t)("h", h)("n", n); }
};

}  // namespace Kestrane
