#pragma once

#include "Engine/scene/Container.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/foundation/sdk/IPublisherSdk.h"
#include "Scripts/foundation/types/Acquisition.h"

namespace Kestrane {

/// An arena's number and a battle's number within it, both from 1.
struct MissionIds {
    int missionID = 1;
    int miniMissionID = 1;
};

/// Asks the rest of the game for the groups of parameters that events share.
class AnalyticsBlocks {
public:
    void Inject(Container& services);
    void BeginBattle();

    int GetMissionID() const { return (_arena ? _arena->CurrentLevelIndex() : 0) + 1; }
    /// The last battle's while its arena is selected, otherwise those of the selected arena's next battle.
    MissionIds GetCurrentBattleMissionIds() const;
    BattleFacts Battle() const { return _battle ? _battle->CurrentBattle() : BattleFacts{}; }
    /// Of the open battle, or else of the next.
    int GetBattleIndex() const;
    int GetUniqueLevelID() const { return (_level ? _level->VariantCounter() : 0) + 1; }
    std::string GetAreaName() const { return _level ? _level->LevelTemplateName() : ""; }
    std::string GetOpponentName() const;
    std::optional<UserSegment> GetUserSegment() const { return _trophies ? _trophies->TryGetUserSegmentTrophyProgress() : std::nullopt; }

    MissionIds AddMissionIdsParameters(EventParams& parameters) const;
    void AddLevelParameters(EventParams& parameters) const;
    void AddBattleParameters(EventParams& parameters) const;
    void AddStandingParameters(EventParams& parameters) const;
    void AddPlayerProgressionSnapshotParameters(EventParams& parameters) const;
    void AddBotStateParameters(EventParams& parameters) const;
    static void AddNextBattleIndexParameter(EventParams& parameters);
    static void AddBattleMetaParameters(EventParams& parameters, const BattleFacts& battle);
    static void AddBuffsParameters(EventParams& parameters, const std::string& key, const BattleFacts::Side& side);
    static void AddAcquisitionParameters(EventParams& parameters, const Acquisition& acquisition);

private:
    bool IsTutorialLevel() const { return _tutorial && _tutorial->IsTutorialLevel(); }

    Ref<ISelectedArena> _arena;
    Ref<ILoadedLevel> _level;
    Ref<ITrophyProgress> _trophies;
    Ref<IOpponentName> _opponent;
    Ref<IBalances> _balances;
    Ref<IPlayerStrength> _player;
    Ref<IBotStrength> _bot;
    Ref<IWinStreak> _winStreak;
    Ref<ILeagueStanding> _league;
    Ref<IBattleRecord> _battle;
    Ref<ITutorialLevel> _tutorial;
    std::optional<MissionIds> _battleMiniMissionSnapshot;
};

}  // namespace Kestrane
