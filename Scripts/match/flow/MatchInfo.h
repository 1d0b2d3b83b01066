#pragma once

#include <memory>

#include "Engine/core/AppOwned.h"
#include "Engine/core/DateTime.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/match/flow/MatchCombatStats.h"

namespace Kestrane {

/// One spawned pickup. The pickup and the match record share it.
struct LevelCollectibleData {
    int turn = 0;  ///< The bot turn that it was spawned in, from 1.
    CurrencyType currencyType = CurrencyType::Money;
    float amount = 0;
    DangerLevel dangerLevel = DangerLevel::Safe;
    bool collected = false;
};

/// The record of the current battle, or of the last one: `MatchInfo::Current().PlayerBooster`. A round is one side's turn.
class MatchInfo : public IBattleRecord {
public:
    std::string BattleUuid;  ///< Empty while no battle context is open.
    int BattleIndex = 0;     ///< From 1; 0 while no battle context is open.
    DateTime MatchStart, MatchEnd;
    int PlayerShootingRounds = 0;
    int PlayerHidingRounds = 0;
    MatchCombatStats PlayerCombat, BotCombat;
    int PlayerShotClockExpireCount = 0;
    bool PlayerShotFirst = false;
    float CollectibleMoneyMultiplier = 0;  ///< Money picked up, as a multiple of the arena's prize.
    float CollectibleTrophyReward = 0;
    int SelectedLeague = 0;  ///< The arena's index.
    BoosterType PlayerBooster = BoosterType::None, BotBooster = BoosterType::None;
    SpecialAmmoType PlayerAmmoType = SpecialAmmoType::Default, BotAmmoType = SpecialAmmoType::Default;
    OrderedMap<int, std::vector<std::shared_ptr<LevelCollectibleData>>> TurnCollectibles;  ///< By turn; not yet reported.

    int RoundIndex = 0;  ///< From 1.
    bool RoundInProgress = false;
    bool RoundPlayerIsShooter = false;
    bool RoundHadHit = false;
    CombatDamageSource RoundHitSource = CombatDamageSource::DirectBullet;
    BodyPart RoundHitBodyPart = BodyPart::Head;
    MatchCombatStats RoundStartSnapshot;  ///< The shooter's counters when the round began.

    virtual ~MatchInfo() = default;
    static MatchInfo& Current() { return AppOwned<MatchInfo>(); }

    /// Gives the battle its identifier and index, unless a context is open already.
    void BeginBattleContext();
    void ClearBattleContext();
    /// Resets what belongs to one match, the arena and the loadouts included.
    void Restart();

    void BeginRound(bool playerIsShooter);
    void ReportRoundHit(CombatDamageSource source, BodyPart bodyPart);
    void EndRound() { RoundInProgress = false; }
    /// What the shooter's counters have gained in this round.
    MatchCombatStats GetRoundCombat() const { return MatchCombatStats::Delta(RoundStartSnapshot, ShooterCombat()); }
    int PlayerHeadshots() const { return PlayerCombat.hs; }

    void AddCollectibleData(std::shared_ptr<LevelCollectibleData> data);
    /// Sends the pickups of each bot turn to analytics, and forgets them.
    void ReportTurn();

    BattleFacts CurrentBattle() const override;

private:
    const MatchCombatStats& ShooterCombat() const { return RoundPlayerIsShooter ? PlayerCombat : BotCombat; }
};

}  // namespace Kestrane
