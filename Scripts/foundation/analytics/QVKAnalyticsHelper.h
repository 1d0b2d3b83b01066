#pragma once

#include <optional>
#include <string>

#include "Scripts/foundation/analytics/AnalyticsBlocks.h"
#include "Scripts/foundation/analytics/TurnCollectibleReport.h"
#include "Scripts/foundation/helpers/MonoSingleton.h"
#include "Scripts/foundation/types/GearTypes.h"
#include "Scripts/foundation/types/WeeklyMissionGoalType.h"

namespace Kestrane {

/// A gear item as events describe it.
struct AnalyticsItem {
    std::string id;  ///< Its configuration's element name.
    GearSlot slot = GearSlot::Weapon;
    GearRarity rarity = GearRarity::Common;
    int level = 0;   ///< From 0, as it is stored.
    int damage = 0;  ///< Its stat at that level goes in one of these two.
    int health = 0;
};

struct ItemActionDetails {
    std::string receivedType;
    std::optional<int> upgradePrice;
    std::string upgradeLocation;
    std::string sourceType;
    std::optional<Acquisition> acquisition;  ///< Without one, what is "received" counts as gameplay.
};

/// The game's analytics: one method an event. Callers pass what is particular to the event, and the mission, battle and player
/// parameters are added here.
///
///     QVKAnalyticsHelper::Instance()->PopupShown("settings", "UI");
class QVKAnalyticsHelper : public MonoSingleton<QVKAnalyticsHelper> {
public:
    using Text = std::string_view;
    using OptionalText = std::optional<std::string_view>;

    void Inject(Container& services) override { _blocks.Inject(services); }

    /// Sends the parameters as they are.
    void SendEvent(Text eventName, EventParams parameters = {});
    /// Call after every change of trophies.
    void SyncUserSegmentFirebaseUserProperty();

    // A battle, in the order of its course

    /// Fixes the battle's mission numbers, which every event reports until the next battle or a change of arena.
    void BeginBattleMissionSnapshot() { _blocks.BeginBattle(); }
    void MissionStarted();
    void MiniLevelStarted();
    void RoundCompleted();
    void MiniLevelPickups(const TurnCollectibleReport& report);
    void MiniLevelCompleted() { EndMiniLevel(true); }
    void MiniLevelFailed() { EndMiniLevel(false); }
    /// Sends the details of the battle that has just ended, once.
    void FlushPendingMiniLevelDetails();

    // Progression

    /// `completedMissionId` is the index of the arena before the one just unlocked.
    void MissionCompleted(int completedMissionId);
    void ArenaSwitch(int previousMissionId, int currentMissionId, Text switchType);
    void MilestoneProgression(int missionId, int milestoneReached, int missionBegin, int missionGoal, int milestoneGoal);
    void TutorialStep(int stepId, Text stepName);
    void FeatureTutorial(Text featureType, int stepId, Text stepName, OptionalText trigger = {});

    // Economy. An item without a configuration is passed as nothing, and sends nothing.

    void SendCurrencyTransaction(Text source, int delta, int finalAmount, Text currency);
    /// Without an acquisition, an "earn" counts as gameplay.
    void SendCurrencyTransactionDetails(int delta, Text transactionType, Text source, Text currency, Text location,
                                        OptionalText sourceType = {}, int sourceLevel = 0, OptionalText sourceDetails = {},
                                        const std::optional<Acquisition>& acquisition = {});
    void SkinPurchase(int skinIndex, Text skinName);
    void SkinAction(int skinIndex, Text skinName, int previousSkinIndex, Text previousSkinName);
    void ItemAction(Text actionType, const std::optional<AnalyticsItem>& item, const ItemActionDetails& details = {});
    void ItemEquipped(Text actionType, const std::optional<AnalyticsItem>& item);
    void LevelUpSuggestion(const std::optional<AnalyticsItem>& item, int cost, bool affordable);

    // Screens

    void PopupShown(Text popupId, Text popupType);
    void ShopEntered();
    void BoosterPopupResult(Text popupResult, Text boosterName, int chestsLeft, bool isTutorialOpen);
    void AmmoPopupResult(Text popupResult, Text ammoName, bool isTutorialOpen);
    void ShowReward(Text placement);
    void ProfileSubmit(Text playerNickname) { SendProfile("nameSelected", playerNickname); }
    void ProfileSubmit(std::same_as<bool> auto customAvatar) { SendProfile("avatarSelected", customAvatar); }

    void RewardMultiplierShown(bool isVictory, int headshotsAmount);
    void RewardMultiplierClicked(bool isVictory, int headshotsAmount);
    void RewardMultiplierAdLoaded(bool isVictory, int headshotsAmount);
    void RewardMultiplierAdCompleted(bool isVictory, int headshotsAmount);
    void RewardMultiplierExpired(bool isVictory, int headshotsAmount, int timeVisibleMs);
    void RewardMultiplierAdFailed(bool isVictory, int headshotsAmount, Text failReason);

    // Live events. Durations are in seconds.

    void HeadShotTournamentStarted(int hsTournamentId, int timeRemainingSeconds);
    void HeadShotTournamentFinished(int hsTournamentId, int hsTournamentPlace, Text hsLeaderboardTop);
    void VictoryPathStarted(int vrRunId, int64_t runStartTs, int runDuration, int timeRemaining, int startHearts, int maxHearts,
                            int stepsTotal, int checkpointsTotal);
    void VictoryPathBattle(int vrRunId, Text battleUuid, Text result, bool counted, int step, int hearts);
    void VictoryPathOutOfHearts(int vrRunId, int step, Text choice, bool rvAvailable);
    void WeeklyMissionStarted(int weeklyMissionId, int timeRemainingSeconds, int missionsTotal, int milestonesTotal,
                              int pointsAvailableTotal, int pointsMilestoneMax);
    void WeeklyMissionClaimed(int weeklyMissionId, WeeklyMissionGoalType goalType, int goalQuantity, int missionPoints, int pointsTotal);
    void WeeklyMissionCompleted(int weeklyMissionId, int timeToComplete, int milestonesTotal, int missionsClaimedCount, int missionsTotal,
                                int pointsTotal, int pointsMilestoneMax);
    void WeeklyMissionMilestoneClaimed(int weeklyMissionId, int milestoneIndex, int milestonePointsRequired, int pointsTotal,
                                       Text rewardType, int rewardQuantity, Text rewardId, bool isTopMilestone,
                                       int milestonesCollectedCount);

private:
    struct EndedBattle {
        bool isCompleted;
        MissionIds ids;
    };

    void OnFirstFrame() override { SyncUserSegmentFirebaseUserProperty(); }

    void EndMiniLevel(bool isCompleted);
    void ReportMiniLevelDetails(const EndedBattle& ended);
    /// Adds the mission numbers and the player's state, as most events do.
    EventParams WithPlayer(EventParams parameters) const;
    void SendSkinEvent(Text eventName, EventParams parameters);
    void SendLoadoutPopupResult(Text eventName, EventParams parameters, bool isTutorialOpen);
    void SendProfile(const std::string& key, Json value);
    void SendRewardMultiplier(Text eventName, bool isVictory, int headshotsAmount, const EventParams& extra = {});

    AnalyticsBlocks _blocks;
    std::optional<EndedBattle> _pendingMiniLevelDetails;
};

}  // namespace Kestrane
