/*
 * Builds the groups of parameters that analytics events share, so that events describe a battle, a
 * player or a bot in the same way. Each method writes its own keys into the caller's
 * `EventParams`, and some pack a whole group into one JSON string. The facts come from injected
 * services, and a missing one gives a neutral value. `BeginBattle` has to run when a battle
 * starts, because it fixes the mission ids that the battle's later events carry.
 */
#include "Scripts/foundation/analytics/AnalyticsBlocks.h"

#include "Engine/core/Strings.h"
#include "Scripts/foundation/analytics/MissionLaunchesCounter.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

// Stands in for both the opponent's name and the bot's preset in the tutorial.
constexpr const char* TutorialBot = "tutorial_bot";

/// Groups travel as JSON text inside one parameter.
std::string Snapshot(Json::Object members) { return Json(std::move(members)).Dump(); }

// Adding 1.0 makes the sum a double, so the largest int cannot overflow and is saturated instead.
// A level of 4 gives 5.
int NextBattleIndex() { return SaturateToInt(LocalStorage::GetLevel() + 1.0); }

}  // namespace

// The services are optional, so any of these references may be empty and has to be tested before
// use.
void AnalyticsBlocks::Inject(Container& services) {
    services.Optional(_arena).Optional(_level).Optional(_trophies).Optional(_opponent).Optional(_balances).Optional(_player);
    services.Optional(_bot).Optional(_winStreak).Optional(_league).Optional(_battle).Optional(_tutorial);
}

void AnalyticsBlocks::BeginBattle() {
    // Cleared first, because `GetCurrentBattleMissionIds` prefers a snapshot of the same mission.
    // Without this, a second battle in one mission would keep the first one's number.
    _battleMiniMissionSnapshot.reset();
    _battleMiniMissionSnapshot = GetCurrentBattleMissionIds();
}

// The snapshot holds only while its mission is the current one. With {3, 2} stored, mission 3
// keeps giving 2 whatever the counter says by then, while mission 4 asks the counter afresh.
MissionIds AnalyticsBlocks::GetCurrentBattleMissionIds() const {
    const int missionId = GetMissionID();
    if (_battleMiniMissionSnapshot && _battleMiniMissionSnapshot->missionID == missionId) return *_battleMiniMissionSnapshot;
    return {missionId, MissionLaunchesCounter::NextBattleNumber(missionId)};
}

// An empty uuid means that there is no battle to take an index from, so the answer is the index
// the next one will have.
int AnalyticsBlocks::GetBattleIndex() const {
    const BattleFacts battle = Battle();
    return battle.uuid.empty() ? NextBattleIndex() : battle.index;
}

std::string AnalyticsBlocks::GetOpponentName() const {
    if (IsTutorialLevel()) return TutorialBot;
    return _opponent ? _opponent->OpponentNickname() : "";
}

// Returns the ids as well, so a caller can use the very pair it has just sent.
MissionIds AnalyticsBlocks::AddMissionIdsParameters(EventParams& parameters) const {
    const MissionIds ids = GetCurrentBattleMissionIds();
    parameters["missionID"] = ids.missionID;
    parameters["miniMissionID"] = ids.miniMissionID;
    return ids;
}

void AnalyticsBlocks::AddLevelParameters(EventParams& parameters) const {
    parameters["uniqueLevelID"] = GetUniqueLevelID();
    parameters["areaName"] = GetAreaName();
    parameters["opponentName"] = GetOpponentName();
}

void AnalyticsBlocks::AddBattleParameters(EventParams& parameters) const {
    parameters["battle_uuid"] = Battle().uuid;
    parameters["battle_index"] = GetBattleIndex();
}

// A player outside a tournament, or a game without leagues, sends the defaults of
// `LeagueStanding`, so the keys are present either way.
void AnalyticsBlocks::AddStandingParameters(EventParams& parameters) const {
    const LeagueStanding standing = (_league ? _league->TryGetHeadshotTournamentAnalytics() : std::nullopt).value_or(LeagueStanding{});
    parameters["win_streak"] = _winStreak ? _winStreak->CurrentWinStreak() : 0;
    parameters["hs_tournament_id"] = standing.tournamentId;
    parameters["hs_tournament_place"] = standing.place;
}

// Values of absent services go out as zeros or as the defaults of `FighterStrength`, so the JSON
// has the same six members each time.
void AnalyticsBlocks::AddPlayerProgressionSnapshotParameters(EventParams& parameters) const {
    const FighterStrength player = _player ? _player->PlayerStrength() : FighterStrength{};
    parameters["user_state"] = Snapshot({
        {"tr", _trophies ? _trophies->PlayerRating() : 0},
        {"sc", _balances ? _balances->GetValue(CurrencyType::Money) : 0},
        {"hc", _balances ? _balances->GetValue(CurrencyType::Gem) : 0},
        {"atk", player.damage},
        {"hp", player.health},
        {"pw", player.power},
    });
}

// The tutorial is tested before the bot: its events carry the default strength and the tutorial's
// preset even when a bot service exists. With neither, the preset is empty.
void AnalyticsBlocks::AddBotStateParameters(EventParams& parameters) const {
    const FighterStrength bot = _bot && !IsTutorialLevel() ? _bot->BotStrength() : FighterStrength{};
    const std::string preset = IsTutorialLevel() ? TutorialBot : _bot ? _bot->BotPresetName() : "";
    parameters["bot_state"] = Snapshot({{"atk", bot.damage}, {"hp", bot.health}, {"pw", bot.power}, {"cls", preset}});
}

// Unlike `GetBattleIndex`, this gives the next index even when there is a current battle.
void AnalyticsBlocks::AddNextBattleIndexParameter(EventParams& parameters) { parameters["battle_index"] = NextBattleIndex(); }

// Reads only the battle it is handed. With 4 shooting and 3 hiding rounds, "rt" is 7 and "rp" is
// 4. The duration is cut to whole seconds that fit an int.
void AnalyticsBlocks::AddBattleMetaParameters(EventParams& parameters, const BattleFacts& battle) {
    parameters["battle_meta"] = Snapshot({
        {"rt", battle.shootingRounds + battle.hidingRounds},
        {"rp", battle.shootingRounds},
        {"dur", SaturateToInt(battle.duration.TotalSeconds())},
        {"fs", battle.shotFirst ? 1 : 0},
        {"te", battle.shotClockExpiries},
    });
}

// The key comes from the caller, so one method serves either side of the battle. Names are the
// enum's own in lower case, so renaming an enum value changes what is sent.
void AnalyticsBlocks::AddBuffsParameters(EventParams& parameters, const std::string& key, const BattleFacts::Side& side) {
    parameters[key] = Snapshot({{"booster", ToLower(EnumName(side.booster))}, {"bullet", ToLower(EnumName(side.ammo))}});
}

void AnalyticsBlocks::AddAcquisitionParameters(EventParams& parameters, const Acquisition& acquisition) {
    parameters["acquired_by"] = acquisition.By;
    parameters["acquired_details"] = acquisition.Details;
}

}  // namespace Kestrane
