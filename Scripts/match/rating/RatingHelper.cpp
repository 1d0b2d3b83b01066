/*
 * Keeps the player's trophies and derives arena, progress and rewards from them. After a match,
 * `GetReward` works out both sides' trophies, replacing the winner's by the next entry of a
 * scripted list while that list is in use. `AddRating` then changes the balance and reports it,
 * along with the tenths of an arena that the change has crossed. The list's position and the
 * reported tenths live in local storage, so both survive a restart.
 */
#include "Scripts/match/rating/RatingHelper.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/opponents/BotRatingProvider.h"
#include "Scripts/match/ports/MetaGame.h"

namespace Kestrane {
namespace {

// Under another key the stored masks would not be found, and tenths already reported could be
// reported again.
constexpr std::string_view MilestoneProgressionKey = "analytics_milestone_progression_v1";
constexpr int MilestonesPerArena = 10;

struct MilestoneArenaProgress {
    int missionID = 0;  ///< The arena's number, from 1.
    int span = 0;       ///< Trophies to the next arena.
    // Bit m - 1 stands for tenth m: the first and third reported give 5.
    int firedMask = 0;

    // The span is stored as "mission_goal"; changing that string would lose the stored spans.
    void Describe(Fields& fields) { fields("missionID", missionID)("mission_goal", span)("firedMask", firedMask); }
};

struct MilestoneProgressionSave {
    std::vector<MilestoneArenaProgress> arenas;

    void Describe(Fields& fields) { fields("arenas", arenas); }

    /// An arena whose span has changed starts over.
    MilestoneArenaProgress& Arena(int missionId, int span) {
        const auto known = std::ranges::find(arenas, missionId, &MilestoneArenaProgress::missionID);
        MilestoneArenaProgress& arena = known == arenas.end() ? arenas.emplace_back() : *known;
        // A new entry has span 0 and so also passes here, which gives it its number and an empty
        // mask.
        if (arena.span != span) arena = {missionId, span};
        return arena;
    }
};

/// Reports each tenth of an arena that lies between the two balances, once.
void ReportMilestones(const LevelsManager& levels, int previous, int balance) {
    if (balance <= previous) return;
    auto save = LocalStorage::GetJson<MilestoneProgressionSave>(MilestoneProgressionKey).value_or(MilestoneProgressionSave{});
    // One gain can cross several arenas, so each from the old balance's to the new one's is
    // visited.
    for (int index = std::max(levels.MaxUnlockedArena(previous), 0); index <= levels.MaxUnlockedArena(balance); ++index) {
        const int begin = levels.ArenaTrophies().GetUnlockTrophiesForArena(index),
                  goal = levels.ArenaTrophies().GetUnlockTrophiesForArena(index + 1);
        // Without a higher threshold after it, an arena has no span to divide.
        if (goal <= begin) continue;
        MilestoneArenaProgress& arena = save.Arena(index + 1, goal - begin);
        // Rounds up: a span of 25 from 100 puts the first tenth at 103 and the tenth at 125.
        // Milestone 0 gives the start itself.
        const auto threshold = [&](int64_t milestone) { return int(begin + (milestone * arena.span + 9) / MilestonesPerArena); };
        for (int m = 1; m <= MilestonesPerArena; ++m) {
            const int bit = 1 << (m - 1);
            // A threshold equal to the old balance was reached earlier; one equal to the new
            // balance counts now.
            if (threshold(m) <= previous || threshold(m) > balance || (arena.firedMask & bit)) continue;
            arena.firedMask |= bit;
            QVKAnalyticsHelper::Instance()->MilestoneProgression(index + 1, m, begin, goal, threshold(m) - threshold(m - 1));
        }
    }
    LocalStorage::SetJson(MilestoneProgressionKey, save);
}

}  // namespace

bool ScriptedTrophyListConfig::Validate(const JsonScriptedTrophyList& payload, std::vector<std::string>& problems) {
    // Only an absent list is refused. An empty one passes, and wins then keep their calculated
    // reward.
    if (!payload.scriptedTrophyList) problems.push_back("no scripted trophy list");
    return problems.empty();
}

void ScriptedTrophyListConfig::ApplyPayload(const JsonScriptedTrophyList& payload) {
    // Dereferences the list, so the payload must have passed `Validate`.
    ScriptedTrophyList = *payload.scriptedTrophyList;
    Log::Info("[ScriptedTrophyListConfig] Json loaded successfully - " + Join(", ", ScriptedTrophyList));
}

void RatingHelper::Inject(Container& services) { services(_levelsManager)(_botRatingProvider).Optional(_money); }

void RatingHelper::OnCreate() {
    MonoSingleton::OnCreate();
    // Decided once and stored: a player at level 0 who has used no entry gets the list, and later
    // progress does not change that.
    if (LocalStorage::HasKey(UsingScriptedTrophyListKey)) return;
    LocalStorage::SetBool(UsingScriptedTrophyListKey, LocalStorage::GetLevel() == 0 && LocalStorage::GetInt(ScriptedTrophyIndexKey) == 0);
}

int RatingHelper::CurrentLeague() const { return std::max(_levelsManager->MaxUnlockedArena(PlayerRating()), 0); }

int RatingHelper::GetArenaUpperBound(int arenaIndex) const {
    return _levelsManager->ArenaTrophies().GetArenaTrophiesUpperBound(arenaIndex, PlayerRating());
}

std::optional<UserSegment> RatingHelper::TryGetUserSegmentTrophyProgress() const {
    const ArenaUnlockTrophiesConfig& thresholds = _levelsManager->ArenaTrophies();
    if (thresholds.UnlockTrophies.empty()) return std::nullopt;
    const int arena = CurrentLeague(), trophies = PlayerRating();
    const int start = thresholds.GetUnlockTrophiesForArena(arena), next = thresholds.GetUnlockTrophiesForArena(arena + 1);
    // With no next arena the progress is full, and the goal is kept at least one above the start
    // so that the span is never zero.
    if (next <= start) return UserSegment{arena + 1, 100, start, trophies, std::max(trophies, start + 1)};
    // From 100 to 300, a balance of 150 gives 25 percent.
    return UserSegment{arena + 1, Clamp(RoundToInt((float(trophies) - float(start)) * 100 / float(next - start)), 0, 100), start, trophies,
                       next};
}

int RatingHelper::GetMoneyReward(double moneyFactor, int roundTo) const {
    // Rounds up to a multiple of `roundTo`, which must not be zero: factor 1.5 at scale 7 is 10.5,
    // and in fives pays 15. Without the money service the scale is 1.
    return SaturateToInt(std::ceil(moneyFactor * (_money ? _money->FindArenaScale(CurrentLeague()) : 1) / roundTo) * roundTo);
}

RatingHelper::Reward RatingHelper::CalculateReward(int winnerRating, int loserRating) {
    // The Elo formula: equal ratings give odds of 1 and half of `CHANGE_COEF`, and beating a
    // stronger opponent gives more. The loser's part does not depend on the ratings.
    const float odds = std::pow(10.0f, (float(loserRating) - float(winnerRating)) / CALIBRATION_COEF);
    return {RoundToInt((1 - 1 / (odds + 1)) * CHANGE_COEF), RoundToInt(LOSE_COEF * CHANGE_COEF)};
}

RatingHelper::Reward RatingHelper::GetReward(int winnerRating, int loserRating, bool victory) {
    Reward reward = CalculateReward(winnerRating, loserRating);
    // A victory uses up a scripted entry, so call this once per match; a preview should use
    // `CalculateReward`.
    if (victory) reward.winner = TryConsumeScriptedTrophyReward().value_or(reward.winner);
    return reward;
}

std::optional<int> RatingHelper::TryConsumeScriptedTrophyReward() {
    const std::vector<int>& rewards = _scriptedTrophyListConfig->ScriptedTrophyList;
    const int index = LocalStorage::GetInt(ScriptedTrophyIndexKey);
    // Past the end of the list the calculated reward applies again.
    if (!LocalStorage::GetBool(UsingScriptedTrophyListKey) || index < 0 || index >= std::ssize(rewards)) return std::nullopt;
    LocalStorage::SetInt(ScriptedTrophyIndexKey, index + 1);
    return rewards[index];
}

void RatingHelper::AddRating(int amount, const std::string& source) {
    // Read before the change, as the milestones need both balances.
    const int previous = PlayerRating();
    _rating->AddValue(amount);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransaction(source, amount, PlayerRating(), "Trophy");
    QVKAnalyticsHelper::Instance()->SyncUserSegmentFirebaseUserProperty();
    ReportMilestones(*_levelsManager, previous, PlayerRating());
}

void RatingHelper::GenerateEnemyRating(int cappedPlayerTrophy) { _enemyRating = _botRatingProvider->GetBotRating(cappedPlayerTrophy); }

}  // namespace Kestrane
