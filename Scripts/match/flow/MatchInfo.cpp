/*
 * Fills the battle record during play and hands it out as one BattleFacts value. Restart opens a
 * context and zeroes the match's counters; BeginRound then keeps a snapshot of the shooter's
 * counters, so that a round's own figures come out as a difference. Pickups gather by turn until
 * ReportTurn sends them.
 */
#include "Scripts/match/flow/MatchInfo.h"

#include "Engine/core/Random.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {

void MatchInfo::BeginBattleContext() {
    // An open context keeps its identifier, so a caller may open one before Restart, which calls
    // this too, without splitting the battle in two.
    if (!BattleUuid.empty()) return;
    BattleUuid = Random::NewGuid();
    BattleIndex = LocalStorage::GetLevel() + 1;
    if (const auto analytics = QVKAnalyticsHelper::FindInstance()) analytics->BeginBattleMissionSnapshot();
}

void MatchInfo::ClearBattleContext() {
    BattleUuid.clear();
    BattleIndex = 0;
}

void MatchInfo::Restart() {
    BeginBattleContext();
    MatchStart = WallClock::UtcNow();
    PlayerShootingRounds = PlayerHidingRounds = PlayerShotClockExpireCount = RoundIndex = SelectedLeague = 0;
    PlayerCombat.Reset();
    BotCombat.Reset();
    PlayerShotFirst = RoundInProgress = false;
    CollectibleMoneyMultiplier = CollectibleTrophyReward = 0;
    PlayerBooster = BotBooster = BoosterType::None;
    PlayerAmmoType = BotAmmoType = SpecialAmmoType::Default;
    TurnCollectibles.clear();
}

void MatchInfo::BeginRound(bool playerIsShooter) {
    ++RoundIndex;
    RoundInProgress = true;
    RoundPlayerIsShooter = playerIsShooter;
    RoundHadHit = false;
    // Must follow the assignment of RoundPlayerIsShooter, by which ShooterCombat picks the side.
    RoundStartSnapshot = ShooterCombat();
}

void MatchInfo::ReportRoundHit(CombatDamageSource source, BodyPart bodyPart) {
    // Hits outside a round are dropped; within one, the last hit overwrites the earlier ones.
    if (!RoundInProgress) return;
    RoundHadHit = true;
    RoundHitSource = source;
    RoundHitBodyPart = bodyPart;
}

void MatchInfo::AddCollectibleData(std::shared_ptr<LevelCollectibleData> data) {
    const int turn = data->turn;
    TurnCollectibles[turn].push_back(std::move(data));
}

void MatchInfo::ReportTurn() {
    // The exchange empties the member before anything is sent, so a second call finds nothing to
    // report twice.
    for (const auto& [turn, pickups] : std::exchange(TurnCollectibles, {})) {
        TurnCollectibleReport report{turn, {}};
        for (const auto& pickup : pickups) {
            CollectibleDangerCounts& counts = report.GetOrCreate(pickup->currencyType, pickup->dangerLevel);
            // Two pickups of one currency and danger level, worth 5 and 3, with only the first
            // collected, add 2 to Spawned, 1 to Collected and 5 to CollectedAmount.
            ++counts.Spawned;
            if (!pickup->collected) continue;
            ++counts.Collected;
            counts.CollectedAmount += pickup->amount;
        }
        QVKAnalyticsHelper::Instance()->MiniLevelPickups(report);
    }
}

BattleFacts MatchInfo::CurrentBattle() const {
    return {
        .uuid = BattleUuid,
        .index = BattleIndex,
        .duration = MatchEnd - MatchStart,
        .shootingRounds = PlayerShootingRounds,
        .hidingRounds = PlayerHidingRounds,
        .headshots = PlayerHeadshots(),
        .shotClockExpiries = PlayerShotClockExpireCount,
        .shotFirst = PlayerShotFirst,
        .player = {PlayerBooster, PlayerAmmoType, PlayerCombat.ToAnalyticsJson()},
        .bot = {BotBooster, BotAmmoType, BotCombat.ToAnalyticsJson()},
        .round = {RoundIndex, RoundPlayerIsShooter, RoundHadHit ? std::optional{RoundHitSource} : std::nullopt, RoundHitBodyPart,
                  GetRoundCombat().ToAnalyticsJson()},
    };
}

}  // namespace Kestrane
