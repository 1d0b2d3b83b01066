/*
 * Runs the league from start to claim and keeps it in local storage. A league exists as long as
 * there are bots in memory: BeginNewLeague creates them, the constructor restores them, and
 * ClearLeague removes them and leaves a record with only the next number. In between, matches and
 * elapsed hours drive SimulateStep on each bot, and the result is written back by PersistSnapshot.
 * The end time alone separates an active league from a finished one. Times are held in UTC, while
 * the bots' daily counts follow the local calendar.
 */
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Container.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/opponents/BotProfileHelper.h"

namespace Kestrane {
namespace {

DateTime Now() { return WallClock::UtcNow(); }

}  // namespace

// Bots

TournamentBotRuntime TournamentBotRuntime::Create(Asset<BotData> archetype) {
    if (!archetype) throw std::invalid_argument("archetype");
    TournamentBotRuntime bot;
    // At least 1, so that the later clamps have a valid range and a bot can score.
    bot.rolledMaxTotal = std::max(BotData::RollInclusive(archetype->maxHeadshotsTotalRange), 1);
    const int daily = BotData::RollInclusive(archetype->maxHeadshotsDailyRange);
    // The daily cap lies between 1 and the total cap: with a total of 40, a roll of 60 becomes 40
    // and a roll of 0 becomes 1.
    bot.rolledMaxDaily = std::min(daily <= 0 ? 1 : daily, bot.rolledMaxTotal);
    const int start = std::clamp(BotData::RollInclusive(archetype->startHeadshotRange), 0, bot.rolledMaxTotal);
    bot.totalHeadshots = start;
    // The start counts towards the first day. A start of 50 with a daily cap of 20 gives 50 in
    // total and 20 today, so the bot has used up its day at once.
    bot.dailyHeadshots = std::min(start, bot.rolledMaxDaily);
    bot.archetype = std::move(archetype);
    return bot;
}

void TournamentBotRuntime::ApplyLeagueVisualProfile(const OpponentInfo* profile) {
    // Without a profile the name stays empty, and the table falls back to the bot's id.
    if (!profile) return;
    displayName = profile->Nickname();
    countryCode = profile->CountryCode();
    const Asset<Sprite> avatar = profile->AvatarSprite();
    avatarSpriteName = avatar ? avatar->Name() : "";
}

// Plays one step, picking one of three cases by the caps: past the total cap with overflow
// allowed, below both caps, or held by a cap. Each case draws its own chance and amount, and the
// daily count is clamped at the end in each of them.
void TournamentBotRuntime::SimulateStep(bool overflowLimits) {
    if (!archetype) return;
    const BotData& type = *archetype;
    const bool below = totalHeadshots < rolledMaxTotal;
    const auto add = [this](int amount) {
        totalHeadshots += amount;
        dailyHeadshots += amount;
    };
    // This is the one case where the total may pass its cap, so it is bounded only from below.
    if (overflowLimits && !below) {
        if (Random::Value() < type.maxTotalHeadshotsReachedIncreaseChance) add(type.maxTotalHeadshotsReachedIncreaseValue);
        totalHeadshots = std::max(totalHeadshots, 0);
    } else if (below && dailyHeadshots < rolledMaxDaily) {
        const float chance = BotData::RollChance(type.normalIncreaseChanceRange);
        if (chance > Random::Value()) add(BotData::RollInclusive(type.normalIncreaseValueRange));
        // A gain is cut at the cap: 95 of 100 plus a roll of 8 ends at 100, not 103.
        totalHeadshots = std::clamp(totalHeadshots, 0, rolledMaxTotal);
    } else {
        // Reached when today's cap is used up, or when the total cap is and overflow is off. In
        // the first case the total can still creep up; in the second the clamp below holds it at
        // the cap.
        if (Random::Value() < type.maxHeadshotsReachedIncreaseChance) add(type.maxHeadshotsReachedIncreaseValue);
        totalHeadshots = std::clamp(totalHeadshots, 0, rolledMaxTotal);
    }
    dailyHeadshots = std::clamp(dailyHeadshots, 0, rolledMaxDaily);
}

Asset<Sprite> TournamentBotRuntime::GetLeagueAvatarSprite() const { return AvatarDataBase::TryGetAvatarBySpriteName(avatarSpriteName); }

std::string TournamentBotRuntime::GetLeaderboardDisplayName() const {
    const std::string name = Trim(displayName);
    return name.empty() ? Format("Player_{0}", leagueBotId) : name;
}

// Storage

void TournamentPersistence::Save(const TournamentPersistedState& state) { LocalStorage::SetJson(SaveKey, state); }

// A record with a number but no bots means that no league is running and says which number the
// next one gets.
void TournamentPersistence::SaveNextTournamentId(int next) { Save(TournamentPersistedState{.tournamentId = next}); }

std::optional<TournamentPersistedState> TournamentPersistence::TryLoad() {
    if (LocalStorage::GetString(SaveKey).empty()) return std::nullopt;
    auto state = LocalStorage::GetJson<TournamentPersistedState>(SaveKey);
    // No bots and no number carry no information, so this counts as no record. No bots with a
    // number is still returned, for BeginNewLeague to read.
    if (state && state->bots.empty() && state->tournamentId <= 0) return std::nullopt;
    return state;
}

void TournamentPersistence::Delete() {
    if (LocalStorage::HasKey(SaveKey)) LocalStorage::DeleteKey(SaveKey);
}

std::optional<DateTime> TournamentPersistence::TryParseUtc(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return DateTime::ParseIso8601(text);
}

// The manager

HeadshotLeagueManager::HeadshotLeagueManager(const LeagueData& leagueConfiguration) : _config(leagueConfiguration) {
    // Runs before Inject, so restoring cannot use the tutorial or profile services; the bots'
    // names and avatars come from the record.
    TryRestorePersistedSession();
    DeclareCheats();
}

void HeadshotLeagueManager::Inject(Container& services) {
    // Both may be absent: without the first no level counts as a tutorial, without the second new
    // bots get no profile.
    services.Optional(_tutorialManager).Optional(_botProfileHelper);
    if (Ref<GameManager> game = services.Find<GameManager>()) {
        game->OnVictory.Subscribe(this, [this] { OnBattleSettled(); });
        game->OnDefeat.Subscribe(this, [this] { OnBattleSettled(); });
    }
}

bool HeadshotLeagueManager::IsTutorialLevel() const { return _tutorialManager && _tutorialManager->IsTutorialLevel(); }

bool HeadshotLeagueManager::IsPlayerLeagueUnlockedByLevel() const { return LocalStorage::GetLevel() >= _config.unlockMatchCount; }

// The end moment itself already counts as finished, so a league with bots is either active or
// awaiting its claim, with no gap between.
bool HeadshotLeagueManager::HasActiveLeague() const { return HasLeagueSession() && Now() < _leagueEndsAtUtc; }

int HeadshotLeagueManager::PlayerRank() const {
    // Only bots with strictly more headshots rank above the player, so ties go to the player:
    // against 12, 9 and 9, a player with 9 is second. CopySortedLeaderboard breaks ties the same
    // way.
    return 1 + static_cast<int>(std::ranges::count_if(_bots, [this](const auto& bot) { return bot.totalHeadshots > _playerHeadshots; }));
}

int HeadshotLeagueManager::LastSeenLeagueRank() const { return LocalStorage::GetInt(LastSeenLeagueRankPrefKey); }

int HeadshotLeagueManager::LastSeenLeagueHeadshotsOr(int fallback) const {
    return LocalStorage::HasKey(LastSeenLeagueHeadshotsPrefKey) ? LocalStorage::GetInt(LastSeenLeagueHeadshotsPrefKey) : fallback;
}

bool HeadshotLeagueManager::IsRankedUpAgainstLastSeen(int rank) const {
    const int lastSeen = LastSeenLeagueRank();
    // A stored rank below 1 means that no rank was seen yet, which is not a climb.
    return rank >= 1 && lastSeen >= 1 && rank < lastSeen;
}

std::optional<TournamentRankReward> HeadshotLeagueManager::GetRewardForRank(int rank) const {
    if (!HasLeagueSession() || rank < 1 || rank > int(_config.rankRewards.size())) return std::nullopt;
    const TournamentRankReward& reward = _config.rankRewards[rank - 1];
    // An entry with an amount below 1 stands for a rank without a prize.
    if (reward.Amount < 1) return std::nullopt;
    return reward;
}

// The rows point into the manager's bots, so they are valid only until the league is cleared or
// replaced. Fill the table anew after either.
void HeadshotLeagueManager::CopySortedLeaderboard(std::vector<LeaderboardRowSnapshot>& destination) const {
    destination.clear();
    if (!HasLeagueSession()) return;
    destination.push_back({.Headshots = _playerHeadshots, .IsPlayer = true});
    for (const auto& bot : _bots) destination.push_back({.Headshots = bot.totalHeadshots, .Bot = &bot});
    // Equal bots keep the order of their ids, so the table does not shuffle between two looks.
    std::ranges::stable_sort(destination, [](const LeaderboardRowSnapshot& a, const LeaderboardRowSnapshot& b) {
        if (a.Headshots != b.Headshots) return a.Headshots > b.Headshots;
        return a.IsPlayer && !b.IsPlayer;
    });
    // Rank is the position, so tied bots get different ranks: 12, 9 (player), 9, 9 become 1, 2, 3,
    // 4.
    for (size_t i = 0; i < destination.size(); ++i) destination[i].Rank = int(i) + 1;
}

std::optional<LeagueStanding> HeadshotLeagueManager::TryGetHeadshotTournamentAnalytics() const {
    if (!HasLeagueSession() || IsTutorialLevel()) return std::nullopt;
    return LeagueStanding{_tournamentId, PlayerRank()};
}

std::vector<Asset<BotData>> HeadshotLeagueManager::ExpandComposition(const LeagueData& league) {
    std::vector<Asset<BotData>> composition;
    for (const auto& type : league.botTypes) {
        if (!type) continue;
        // A type with a count of 3 yields three entries sharing one asset. The order matters,
        // since a restored bot is matched to its type by index.
        for (int i = 0; i < type->count; ++i) composition.push_back(type);
    }
    return composition;
}

// Its course

void HeadshotLeagueManager::EnsureLeagueSessionIfUnlocked() {
    // A finished league still has its bots, so it is not replaced here until ClearLeague has run.
    if (IsLeagueSystemEnabled() && _bots.empty() && IsPlayerLeagueUnlockedByLevel()) BeginNewLeague();
}

void HeadshotLeagueManager::BeginNewLeague() {
    if (!IsLeagueSystemEnabled()) return;
    // Read before the record is deleted below, or the number would be lost. Only a record without
    // bots supplies it: a stored 5 starts league 5, anything else starts at 1.
    const auto stored = TournamentPersistence::TryLoad();
    const int number = stored && stored->bots.empty() && stored->tournamentId >= 1 ? stored->tournamentId : 1;

    ClearMemory();
    TournamentPersistence::Delete();
    DeleteLastSeen();

    const DateTime now = Now();
    _tournamentId = number;
    _leagueEndsAtUtc = now.AddSeconds(_config.durationSeconds);
    _lastSimulationUtc = now;
    const auto composition = ExpandComposition(_config);
    const auto profiles =
        _botProfileHelper ? _botProfileHelper->GenerateLeagueOpponents(int(composition.size())) : std::vector<OpponentInfo>{};
    for (size_t i = 0; i < composition.size(); ++i) {
        TournamentBotRuntime bot = TournamentBotRuntime::Create(composition[i]);
        bot.leagueBotId = int(i) + 1;
        // The helper may be missing or return fewer profiles than there are bots; the rest then
        // get none.
        bot.ApplyLeagueVisualProfile(i < profiles.size() ? &profiles[i] : nullptr);
        _bots.push_back(std::move(bot));
    }
    PersistSnapshot();
    QVKAnalyticsHelper::Instance()->HeadShotTournamentStarted(_tournamentId, _config.durationSeconds);
}

void HeadshotLeagueManager::ClearLeague() {
    if (!HasLeagueSession()) return;
    // Rank, table and number are read from memory, so the report and the next number must come
    // before ClearMemory. The end time is not checked, so an active league can be ended too.
    // League 4 leaves a record with 5.
    QVKAnalyticsHelper::Instance()->HeadShotTournamentFinished(_tournamentId, PlayerRank(), BuildLeaderboardTopJson());
    const int next = _tournamentId + 1;
    ClearMemory();
    DeleteLastSeen();
    TournamentPersistence::SaveNextTournamentId(next);
}

void HeadshotLeagueManager::ClearMemory() {
    _bots.clear();
    _playerHeadshots = _tournamentId = _simulationTurns = 0;
    // The minimum value marks that no simulation time is known, which ApplyElapsedOfflineHours
    // takes as nothing to catch up on.
    _leagueEndsAtUtc = _lastSimulationUtc = DateTime::MinValue();
}

void HeadshotLeagueManager::DeleteLastSeen() {
    LocalStorage::DeleteKey(LastSeenLeagueRankPrefKey);
    LocalStorage::DeleteKey(LastSeenLeagueHeadshotsPrefKey);
}

void HeadshotLeagueManager::PersistSnapshot() const {
    // Without bots there is no league to store, so the record goes, and with it the last seen rank
    // and headshots.
    if (_bots.empty()) {
        TournamentPersistence::Delete();
        DeleteLastSeen();
        return;
    }
    TournamentPersistedState state{.tournamentId = _tournamentId,
                                   .leagueEndsUtcIso = TournamentPersistence::FormatUtc(_leagueEndsAtUtc),
                                   .lastSimulationUtcIso = TournamentPersistence::FormatUtc(_lastSimulationUtc),
                                   .playerHeadshots = _playerHeadshots,
                                   .simulationTurns = _simulationTurns};
    for (const auto& bot : _bots) {
        state.bots.push_back({.archetypeAssetName = bot.archetype ? bot.archetype->Name() : "",
                              .displayName = bot.displayName,
                              .avatarSpriteName = bot.avatarSpriteName,
                              .countryCode = bot.countryCode,
                              .leagueBotId = bot.leagueBotId,
                              .rolledMaxTotal = bot.rolledMaxTotal,
                              .rolledMaxDaily = bot.rolledMaxDaily,
                              .totalHeadshots = bot.totalHeadshots,
                              .dailyHeadshots = bot.dailyHeadshots});
    }
    TournamentPersistence::Save(state);
}

void HeadshotLeagueManager::TryRestorePersistedSession() {
    const auto stored = TournamentPersistence::TryLoad();
    if (!stored || stored->bots.empty()) return;
    const auto composition = ExpandComposition(_config);
    const auto ends = TournamentPersistence::TryParseUtc(stored->leagueEndsUtcIso);
    const auto last = TournamentPersistence::TryParseUtc(stored->lastSimulationUtcIso);
    // Bots are paired with the configured types by index, so a changed number of bots or an
    // unreadable time makes the record unusable. It is dropped, and a later start counts from 1.
    if (composition.size() != stored->bots.size() || !ends || !last) {
        TournamentPersistence::Delete();
        DeleteLastSeen();
        return;
    }
    _playerHeadshots = stored->playerHeadshots;
    _simulationTurns = stored->simulationTurns;
    _leagueEndsAtUtc = *ends;
    _lastSimulationUtc = *last;
    for (size_t i = 0; i < composition.size(); ++i) {
        const TournamentPersistedBotRecord& saved = stored->bots[i];
        const std::string expected = composition[i]->Name();
        // A renamed or swapped type is no reason to drop the league: the bot keeps its saved
        // scores and caps but plays on with the configured type.
        if (!saved.archetypeAssetName.empty() && saved.archetypeAssetName != expected) {
            Log::Warning(Format("{0}: archetype name mismatch at index {1} (saved '{2}', expected '{3}'). Using current league archetypes.",
                                "HeadshotLeagueManager", i, saved.archetypeAssetName, expected));
        }
        TournamentBotRuntime bot;
        bot.archetype = composition[i];
        // Saved values go through the same limits as fresh ones, so an odd record cannot give
        // clamp a range whose top lies below its bottom.
        bot.rolledMaxTotal = std::max(saved.rolledMaxTotal, 1);
        bot.rolledMaxDaily = std::min(std::max(saved.rolledMaxDaily, 1), bot.rolledMaxTotal);
        bot.displayName = saved.displayName;
        bot.avatarSpriteName = saved.avatarSpriteName;
        bot.countryCode = saved.countryCode;
        bot.leagueBotId = saved.leagueBotId > 0 ? saved.leagueBotId : int(i) + 1;
        bot.totalHeadshots = std::max(saved.totalHeadshots, 0);
        // With overflow allowed, a total above the cap is legitimate and must survive the restart.
        if (!_config.overflowLimits) bot.totalHeadshots = std::min(bot.totalHeadshots, bot.rolledMaxTotal);
        bot.dailyHeadshots = std::clamp(saved.dailyHeadshots, 0, bot.rolledMaxDaily);
        _bots.push_back(std::move(bot));
    }
    _tournamentId = std::max(stored->tournamentId, 1);
}

void HeadshotLeagueManager::SimulateAllBots() {
    for (auto& bot : _bots) bot.SimulateStep(_config.overflowLimits);
}

void HeadshotLeagueManager::SimulateBotsAfterPlayerMatch() {
    SimulateAllBots();
    ++_simulationTurns;
}

void HeadshotLeagueManager::OnBattleSettled() {
    // Matches after the end do not count, which keeps the final ranking fixed until it is claimed.
    if (!HasActiveLeague() || IsTutorialLevel()) return;
    const DateTime now = Now();
    const int headshots = MatchInfo::Current().PlayerHeadshots();
    if (headshots > 0) _playerHeadshots += headshots;
    SimulateBotsAfterPlayerMatch();
    // The match counts as the bots' latest step, so hours are measured from here: after a match at
    // 10:00, a tick at 10:50 adds nothing.
    _lastSimulationUtc = now;
    PersistSnapshot();
}

void HeadshotLeagueManager::TickOfflineSimulationNow() {
    if (!HasActiveLeague()) return;
    const DateTime now = Now();
    ApplyElapsedOfflineHours(now);
    // Moves the mark on to the present, past the whole hours already applied: after 2 hours 40
    // minutes the bots take two steps and the next count starts from now.
    _lastSimulationUtc = now;
    PersistSnapshot();
}

void HeadshotLeagueManager::ApplyElapsedOfflineHours(DateTime now) {
    if (!HasActiveLeague() || _lastSimulationUtc == DateTime::MinValue()) return;
    const auto resetDaily = [this] {
        for (auto& bot : _bots) bot.dailyHeadshots = 0;
    };
    // A clock set back gives a negative number, which the next check treats like less than an
    // hour.
    const int64_t hours = static_cast<int64_t>(std::floor((now - _lastSimulationUtc).TotalHours()));
    if (hours <= 0) {
        // Even without a full hour a new local day may have begun, as from 23:50 to 00:10, and the
        // bots' daily caps open again.
        if (now > _lastSimulationUtc && now.ToLocal().Date() > _lastSimulationUtc.ToLocal().Date()) resetDaily();
        return;
    }
    for (int64_t i = 0; i < hours; ++i) {
        const DateTime start = _lastSimulationUtc.AddHours(double(i));
        // The reset comes before the step of the hour that reaches the new day. From 22:30 to
        // 01:45 there are three steps, and the second, 23:30 to 00:30, starts with cleared daily
        // counts.
        if (start.ToLocal().Date() != start.AddHours(1).ToLocal().Date()) resetDaily();
        SimulateAllBots();
    }
    _simulationTurns += static_cast<int>(hours);
    _lastSimulationUtc = _lastSimulationUtc.AddHours(double(hours));
}

void HeadshotLeagueManager::PersistLastSeenLeagueSnapshot(int rank, int headshots) {
    // An unknown rank leaves the earlier one in place, so a later climb is still measured against
    // a real rank.
    if (rank > 0) LocalStorage::SetInt(LastSeenLeagueRankPrefKey, rank);
    LocalStorage::SetInt(LastSeenLeagueHeadshotsPrefKey, std::max(headshots, 0));
}

std::string HeadshotLeagueManager::BuildLeaderboardTopJson() const {
    std::vector<LeaderboardRowSnapshot> rows;
    CopySortedLeaderboard(rows);
    HeadshotLeaderboardTopSnapshot top{.n = _simulationTurns};
    // Takes the first five rows, or fewer in a small table. A player in third place gives b, b, p,
    // b, b, with the headshots in the same order beside them.
    for (size_t i = 0; i < std::min<size_t>(5, rows.size()); ++i) {
        top.t.push_back(rows[i].IsPlayer ? "p" : "b");
        top.h.push_back(rows[i].Headshots);
    }
    return ToJson(top).Dump();
}

// Developer commands

void HeadshotLeagueManager::DeclareCheats() {
    // Finish League clears the league at once and so skips the final result; going forward past
    // the end leaves it finished and waiting.
    Cheats(this, CheatSource::HeadshotLeague, "League")
        .Info("League", [this] { return DescribeLeague(); })
        .Command("Begin New League", [this] { BeginNewLeague(); })
        .Command("Finish League", [this] { ClearLeague(); })
        .Command("Simulate League Bots (1 step)", [this] { CheatSimulateLeagueBotsOneStep(); })
        .Command<int>("Add Headshots", "headshots", [this](int headshots) { CheatAddPlayerTournamentHeadshots(headshots); })
        .Command<float>("Forward (hours)", "hours", [this](float hours) { CheatFastForwardSimulatedTimeHours(hours); });
}

std::string HeadshotLeagueManager::DescribeLeague() const {
    if (!HasLeagueSession()) return "none";
    return Format("#{0}, rank {1} of {2}, {3} headshots, ends {4:yyyy-MM-dd HH:mm} UTC", _tournamentId, PlayerRank(), _bots.size() + 1,
                  _playerHeadshots, _leagueEndsAtUtc);
}

void HeadshotLeagueManager::CheatSimulateLeagueBotsOneStep() {
    if (!HasActiveLeague()) return;
    SimulateAllBots();
    ++_simulationTurns;
    _lastSimulationUtc = Now();
    PersistSnapshot();
}

void HeadshotLeagueManager::CheatAddPlayerTournamentHeadshots(int headshots) {
    // Asks for a session, not an active league, so the score of a finished league can be changed
    // before it is claimed.
    if (headshots <= 0 || !HasLeagueSession()) return;
    _playerHeadshots += headshots;
    PersistSnapshot();
}

void HeadshotLeagueManager::CheatFastForwardSimulatedTimeHours(float hours) {
    // Infinity would pass the first test, so it is ruled out before the conversion to a time span.
    if (hours > 0 && std::isfinite(hours)) FastForwardSimulatedTime(TimeSpan::FromHours(hours));
}

void HeadshotLeagueManager::FastForwardSimulatedTime(TimeSpan delta) {
    if (delta <= TimeSpan::Zero() || _bots.empty()) return;
    // The real clock cannot be moved, so the league's times move back instead. Going forward 5
    // hours puts the end and the last simulation 5 hours earlier, and the tick below finds 5 more
    // hours to play.
    _leagueEndsAtUtc = _leagueEndsAtUtc - delta;
    if (_lastSimulationUtc != DateTime::MinValue()) {
        const DateTime start = _leagueEndsAtUtc.AddSeconds(-std::max(1, _config.durationSeconds));
        // Keeps the mark from falling before the league's start, which would have the bots play
        // hours outside it.
        _lastSimulationUtc = std::max(_lastSimulationUtc - delta, start);
    }
    if (HasActiveLeague()) {
        TickOfflineSimulationNow();
    } else {
        // Past its end the league gets no more steps; only the shifted times are stored.
        PersistSnapshot();
    }
}

}  // namespace Kestrane
