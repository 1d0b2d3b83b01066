/*
 * Builds the parameters of battle, progression and tutorial events and hands them to QVKAnalytics
 * or QVKGameProgression. Shared groups come from the AnalyticsBlocks member, which reads the
 * game's state at the moment of the call. The end of a battle is handled in two steps: it is
 * counted and announced at once, while its details wait in a pending slot until they are flushed.
 */
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/MissionLaunchesCounter.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"

namespace Kestrane {
namespace {

// Names the round's hit for the event. A round without a hit source is "none", and so is a source
// that has no case.
const char* HitType(const BattleFacts::Round& round) {
    if (!round.hitSource) return "none";
    switch (*round.hitSource) {
        // Any direct hit that is not on the head is reported as "hand_shot".
        case CombatDamageSource::DirectBullet: return round.hitBodyPart == BodyPart::Head ? "head_shot" : "hand_shot";
        case CombatDamageSource::ExplosiveBarrel: return "barrel_shot";
        case CombatDamageSource::AoeInstant: return "aoeInstant";
        case CombatDamageSource::AoeDps: return "aoeDPS";
    }
    return "none";
}

}  // namespace

void QVKAnalyticsHelper::SendEvent(Text eventName, EventParams parameters) { QVKAnalytics::LogEvent(eventName, std::move(parameters)); }

// Works on its own copy of the set and returns it, so callers must use the result.
EventParams QVKAnalyticsHelper::WithPlayer(EventParams parameters) const {
    _blocks.AddMissionIdsParameters(parameters);
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    return parameters;
}

void QVKAnalyticsHelper::SyncUserSegmentFirebaseUserProperty() {
    const std::optional<UserSegment> segment = _blocks.GetUserSegment();
    // Without a segment the property is left untouched, not cleared.
    if (!segment) return;
    // Five numbers in a fixed order, joined by semicolons. Arena 3 at 40 percent, which starts at
    // 200 trophies, with 260 held and the next arena at 350, gives "3;40;200;260;350".
    QVKAnalytics::SetCustomSegmentNameUserProperty(Format("{0};{1};{2};{3};{4}", segment->arenaNumber, segment->percentToNextArena,
                                                          segment->arenaStartTrophies, segment->trophies, segment->nextArenaTrophies));
}

void QVKAnalyticsHelper::MissionStarted() {
    EventParams parameters{{"areaName", _blocks.GetAreaName()}};
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    QVKGameProgression::FirebaseEvents::MissionStarted(_blocks.GetMissionID(), std::move(parameters));
}

void QVKAnalyticsHelper::MiniLevelStarted() {
    EventParams parameters;
    _blocks.AddLevelParameters(parameters);
    // The same numbers go into the parameters and into the call below, so the two cannot disagree.
    const MissionIds ids = _blocks.AddMissionIdsParameters(parameters);
    _blocks.AddBattleParameters(parameters);
    QVKGameProgression::MiniLevelStarted(ids.miniMissionID, std::move(parameters));
}

void QVKAnalyticsHelper::RoundCompleted() {
    const BattleFacts::Round round = _blocks.Battle().round;
    EventParams parameters;
    _blocks.AddMissionIdsParameters(parameters);
    parameters["round"] = round.index;
    parameters["shooter"] = round.playerIsShooter ? "player" : "bot";
    parameters["hit_type"] = HitType(round);
    _blocks.AddBattleParameters(parameters);
    parameters["round_combat"] = round.combatJson;
    SendEvent("roundCompleted", std::move(parameters));
}

// Sends one event for each collectible type in the report, and none when the report is empty.
void QVKAnalyticsHelper::MiniLevelPickups(const TurnCollectibleReport& report) {
    // Built once and copied for each type, so the keys of one type's dangers do not leak into the
    // next type's event.
    EventParams shared{{"round", report.Turn}};
    _blocks.AddMissionIdsParameters(shared);
    _blocks.AddBattleParameters(shared);
    for (const auto& [type, byDanger] : report.Data) {
        EventParams parameters = shared;
        parameters["type"] = EnumName(type);
        parameters["total_collected_factor"] = report.TotalCollectedAmount(type);
        for (const auto& [danger, counts] : byDanger) {
            // The danger's name in lower case starts the key, so a danger named High would give
            // "high_spawned" and "high_collected".
            parameters[ToLower(EnumName(danger)) + "_spawned"] = counts.Spawned;
            parameters[ToLower(EnumName(danger)) + "_collected"] = counts.Collected;
        }
        _blocks.AddPlayerProgressionSnapshotParameters(parameters);
        SendEvent("miniLevelPickups", std::move(parameters));
    }
}

void QVKAnalyticsHelper::EndMiniLevel(bool isCompleted) {
    // Read before the battle is counted, because counting raises the launches from which
    // MissionLaunchesCounter derives the next battle's number.
    const MissionIds ids = _blocks.GetCurrentBattleMissionIds();
    MissionLaunchesCounter::CountBattle(ids.missionID, isCompleted, _blocks.Battle().headshots);
    isCompleted ? QVKGameProgression::MiniLevelCompleted() : QVKGameProgression::MiniLevelFailed();
    // The numbers are kept with the result, since the selected arena may change before the flush.
    // There is a single slot, so a second battle's end replaces details not yet flushed.
    _pendingMiniLevelDetails = {isCompleted, ids};
}

void QVKAnalyticsHelper::FlushPendingMiniLevelDetails() {
    // The slot is emptied before the report is sent, so another call finds nothing to send.
    if (const auto ended = std::exchange(_pendingMiniLevelDetails, std::nullopt)) ReportMiniLevelDetails(*ended);
}

// Only the result and the mission numbers were saved at the battle's end. The battle's facts, the
// level, the standing and the strengths are read now, so flush before the next battle replaces
// them.
void QVKAnalyticsHelper::ReportMiniLevelDetails(const EndedBattle& ended) {
    const BattleFacts battle = _blocks.Battle();
    EventParams parameters{{"missionID", ended.ids.missionID}, {"miniMissionID", ended.ids.miniMissionID}};
    _blocks.AddLevelParameters(parameters);
    _blocks.AddStandingParameters(parameters);
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    _blocks.AddBotStateParameters(parameters);
    _blocks.AddBattleParameters(parameters);
    AnalyticsBlocks::AddBattleMetaParameters(parameters, battle);
    AnalyticsBlocks::AddBuffsParameters(parameters, "user_buffs", battle.player);
    AnalyticsBlocks::AddBuffsParameters(parameters, "bot_buffs", battle.bot);
    parameters["user_combat"] = battle.player.combatJson;
    parameters["bot_combat"] = battle.bot.combatJson;
    SendEvent(ended.isCompleted ? "miniLevelCompletedDetails" : "miniLevelFailedDetails", std::move(parameters));
}

void QVKAnalyticsHelper::MissionCompleted(int completedMissionId) {
    // Turns an arena's index into its mission number: index 2 reads the counts of mission 3. A
    // mission with no stored battles reports zeros.
    const MissionLaunchesData mission = MissionLaunchesCounter::Get(completedMissionId + 1);
    EventParams parameters{{"missionID", mission.MissionId},     {"mini_missions_played", mission.Launches},
                           {"mini_missions_won", mission.Wins},  {"areaName", _blocks.GetAreaName()},
                           {"headShots", mission.Headshots > 0}, {"headshotsAmount", mission.Headshots}};
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    QVKGameProgression::FirebaseEvents::MissionComplete(std::move(parameters));
}

// Both numbers are sent as passed. The current battle's mission numbers are not added, as the
// event names its own two missions.
void QVKAnalyticsHelper::ArenaSwitch(int previousMissionId, int currentMissionId, Text switchType) {
    EventParams parameters{{"previous_missionID", previousMissionId}, {"current_missionID", currentMissionId}, {"switch_type", switchType}};
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    SendEvent("arenaSwitch", std::move(parameters));
}

void QVKAnalyticsHelper::MilestoneProgression(int missionId, int milestoneReached, int missionBegin, int missionGoal, int milestoneGoal) {
    EventParams parameters{{"missionID", missionId},
                           {"milestone_reached", milestoneReached},
                           {"mission_begin", missionBegin},
                           {"mission_goal", missionGoal},
                           {"milestone_goal", milestoneGoal}};
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    SendEvent("milestoneProgression", std::move(parameters));
}

// Steps are counted from 0 by the caller and reported from 1. The mission is fixed at 0, below the
// numbers of real arenas, which start at 1.
void QVKAnalyticsHelper::TutorialStep(int stepId, Text stepName) {
    SendEvent("tutorialStep", {{"missionID", 0},
                               {"tutorialName", "firstTimeTutorial"},
                               {"stepID", stepId + 1},
                               {"stepName", stepName},
                               {"stepStatus", "completed"}});
}

// Unlike TutorialStep, sends the step's number unchanged. The trigger's key is left out when there
// is none.
void QVKAnalyticsHelper::FeatureTutorial(Text featureType, int stepId, Text stepName, OptionalText trigger) {
    EventParams parameters{{"featureType", featureType}, {"stepID", stepId}, {"stepName", stepName}};
    if (trigger) parameters["trigger"] = *trigger;
    SendEvent("featureTutorial", WithPlayer(std::move(parameters)));
}

}  // namespace Kestrane
