// The Headshot League's table, with the climb of the player's row, and its final result.
#pragma once

#include <map>

#include "Engine/scene/Routine.h"
#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"
#include "Scripts/shop/purchases/RewardView.h"

namespace Kestrane {

class Animator;
class CanvasGroup;
class ChestConfigProvider;
class RewardView;
class CurrenciesManager;
class GearChestController;
class HeadshotLeagueFinalPopup;
class HeadshotLeaguePopup;
class IPlayerProfile;
class Image;
class InfoPopup;
class RatingHelper;
class ScrollView;
class Text;

/// How a row comes into the table: growing in, at once, or keeping its place unseen.
KESTRANE_ENUM(LeagueEntryShowKind, AnimatedIntro, InstantVisible, HiddenLayoutPlaceholder);
/// Which section of the table a prize falls in; gems count as money.
KESTRANE_ENUM(LeagueListRewardBucket, Chest, Money, Other);

/// One row of the table.
class LeagueEntryBase : public Component {
public:
    using ShowKind = LeagueEntryShowKind;

    void Describe(Fields& fields) override;

    // The delay matters only for AnimatedIntro; the other kinds take effect at once.
    void Show(ShowKind kind, float animationDelay);
    void SetRank(int rank);
    void SetHeadshotCount(int headshots);
    void ApplyRankRewards(const std::optional<TournamentRankReward>& rankReward, int rank);
    void SetNickname(const std::string& name);
    void SetAvatar(const Asset<Sprite>& sprite);
    void ApplyFlag(const Asset<Sprite>& flag);
    void SetFlagVisible(bool visible);
    SceneObject& RewardHolder() const;
    static RewardViewTheme RankToTheme(int rank);

protected:
    Ref<Text> _rankText, _playerName, _headshotCount;
    Ref<Image> rankImage, _profilePicture, _flag;
    // Medals by rank: index 0 is rank 1 and index 2 is rank 3.
    std::array<Asset<Sprite>, 3> rankSprites;
    Asset<Sprite> _defaultAvatar;
    Ref<SceneObject> _rewardHolder;
    Prefab<RewardView> _rewardTemplate;
    Ref<CanvasGroup> _canvasGroup;
    float _showDuration = 0.3f;
    // A row starts at half width and no height, so it unfolds downwards and outwards to full size.
    Vec3 initialScale{0.5f, 0, 0}, finalScale{1};
    // This ease overshoots the final scale a little before settling.
    Ease scaleInEase = Ease::OutBack;
    // Held so that a later Show can stop an intro still under way.
    Tween _scaleTween;
};

// A bot's row. It adds a background that is applied only when both the image and the sprite are
// set.
class LeagueEntry : public LeagueEntryBase {
public:
    void Describe(Fields& fields) override;
    void SetLeaderboardRow(const LeaderboardRowSnapshot& row, const std::optional<TournamentRankReward>& rankReward);

private:
    Ref<Image> backgroundImage;
    Asset<Sprite> defaultBackground;
};

// The player's row, used in the table and in the final popup. During a climb two of them exist:
// the copy at the old rank and the hidden one at the new rank.
class PlayerLeagueEntry : public LeagueEntryBase {
public:
    void Describe(Fields& fields) override;
    void ConfigurePlayerRow(const LeaderboardRowSnapshot& row, IPlayerProfile* profile,
                            const std::optional<TournamentRankReward>& rankReward);
    void PlayRankUpAnimation();

private:
    // May be unset; the row is then revealed without its rank-up animation.
    Ref<Animator> animator;
};

/// A section title in the table: which ranks win chests, money or nothing.
class ScrollTextHeader : public Component {
public:
    void Describe(Fields& fields) override { fields("label", label); }
    void SetText(const std::string& text);

private:
    Ref<Text> label;
};

class HeadshotLeagueUIController;

/// The league table. A player who climbed since the last look sees their row carried up from the old rank.
class HeadshotLeaguePopup : public Component {
public:
    static constexpr const char* ChestRewardsHeader = "Chest rewards";
    static constexpr const char* MoneyRewardsHeader = "Money rewards";
    static constexpr const char* NoRewardsHeader = "No rewards";

    // Raised by the close button just before the popup is destroyed, so listeners still find it
    // alive.
    Event<> OnClosed;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override { services(_leagueManager).Optional(_playerProfile); }

    void AttachUiController(HeadshotLeagueUIController& controller);
    void OnClickClosePopup();
    void OnClickInfoButton();
    void FocusOnPlayer();
    // Ignores a null item. Without instant it leaves a fully visible item where it is.
    void FocusOnItem(SceneObject* item, bool instant);
    // True from the start of the climb until scrolling is enabled again; the info button does
    // nothing in that time.
    bool IsRankUpRunning() const { return _rankUp.IsRunning(); }

private:
    void OnEnable() override;
    // The argument is evaluated before the refresh records a new rank, so it still tells whether
    // this is the first look.
    void OnFirstFrame() override { RefreshLeaderboard(_leagueManager->LastSeenLeagueRank() <= 0); }
    void Update() override;
    void RefreshLeaderboard(bool leagueReset);
    LeagueEntryBase& SpawnLeagueEntry(const LeaderboardRowSnapshot& row, const std::optional<TournamentRankReward>& reward,
                                      bool playIntroAnimation, bool startHiddenInLayout);
    Routine RankUp();
    Routine FocusLater();
    void MakeLayoutReady();
    void RestoreOldRankSlotBehindPlayerDuplicate();
    float ComputeContentOffset(SceneObject& item);
    bool IsItemVisible(SceneObject& item);
    void ScrollContentTo(float offset, float duration);

    Ref<SceneObject> entriesParent;
    Prefab<LeagueEntry> botEntryTemplate;
    Prefab<PlayerLeagueEntry> playerEntryTemplate;
    Prefab<InfoPopup> infoPopupTemplate;
    Prefab<ScrollTextHeader> headerTemplate;
    Ref<ScrollView> scrollRect;
    Ref<Animator> mainAnimator;
    // Where the old row floats during the climb. If unset, the row stays in the list and scrolls
    // with it.
    Ref<SceneObject> playerEntryAnimParent;
    // In seconds. A climb takes about 0.3 of pause on the old row plus 1.5 of scrolling, 1.8 in
    // all, with two extra frames for layout.
    float scrollAnimDuration = 0.4f, rankUpAnimDuration = 1.5f, rankUpAnimDelay = 0.3f;

    Ref<HeadshotLeagueManager> _leagueManager;
    Ref<IPlayerProfile> _playerProfile;
    // Handed over through AttachUiController and not injected, so it is tested before use.
    Ref<HeadshotLeagueUIController> _leagueUiController;
    std::vector<LeaderboardRowSnapshot> _leaderboardBuffer;
    std::map<int, Ref<SceneObject>> _rankToEntry;
    // The first is the row at the current rank. The second is set only from a refresh that found a
    // climb until the old slot is restored.
    Ref<PlayerLeagueEntry> _playerEntry, _playerEntryOld;
    int _lastSeenRankAtRefreshStart = 0;
    // Counts headers as well as rows, so it differs from the rank: rank 8 with two headers above
    // it sits at index 9 in a list that holds nothing else.
    int _oldRankSlotSiblingIndex = 0;
    // Filled only while the player's copy stands in a bot's slot.
    std::optional<LeaderboardRowSnapshot> _oldRankSlotRowToRestore;
    std::optional<TournamentRankReward> _oldRankSlotReward;
    RoutineHandle _rankUp, _focus;
    Tween _scrollTween;
    // Holds a value only between enabling and the next update that can play it.
    std::string _entranceState;
};

/// The league's end: the player's final rank and prize, paid by the claim.
class HeadshotLeagueFinalPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void AttachUiController(HeadshotLeagueUIController& controller);
    void OnClickClaimAndFinishLeague();

private:
    // Works out the prize on each enabling. The claim later pays this stored prize and does not
    // look at the leaderboard again.
    void OnEnable() override { ApplyFromCurrentLeague(); }
    void ApplyFromCurrentLeague();
    void GrantSoftCurrency(const TournamentRankReward& reward);
    void FinishAfterRewards();

    Ref<SceneObject> rewardBg, noRewardBg, rewardContent, noRewardContent;
    Ref<PlayerLeagueEntry> playerLeagueEntry;
    Ref<RewardView> spotlightRewardView;
    Ref<SceneObject> claimButton;

    Ref<HeadshotLeagueManager> _leagueManager;
    Ref<IPlayerProfile> _playerProfile;
    Ref<CurrenciesManager> _currenciesManager;
    Ref<RatingHelper> _ratingHelper;
    Ref<GearChestController> _gearChestController;
    Ref<ChestConfigProvider> chestConfigProvider;
    Ref<HeadshotLeagueUIController> _leagueUiController;
    std::vector<LeaderboardRowSnapshot> _leaderboardBuffer;
    // Empty means the rank wins nothing; the claim then goes straight to finishing the league.
    std::optional<TournamentRankReward> _pendingReward;
    // Goes from false to true once in the popup's life.
    bool _claimed = false;
};

}  // namespace Kestrane
