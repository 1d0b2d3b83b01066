/*
 * Builds the league table, plays the player's climb in it and pays the final prize.
 * RefreshLeaderboard copies the sorted rows from the league manager, spawns a header at each
 * change of reward section and a row for each rank, then starts either the climb or a delayed
 * scroll to the player. Rows are filled first and shown second, so Show has the last word on scale
 * and alpha. The last seen rank has to be read before the new one is persisted, as the climb
 * depends on the difference. The final popup reads the same leaderboard, holds the player's prize
 * and clears the league on the claim.
 */
#include "Scripts/home/headshot_league/HeadshotLeagueTable.h"

#include "Engine/animation/Animator.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/helpers/FlagsDataBase.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/home/headshot_league/HeadshotLeagueHome.h"
#include "Scripts/match/opponents/OpponentInfo.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {
namespace {

constexpr int MoneyRoundTo = 500;
constexpr float FocusDelay = 0.5f;  ///< Seconds before a returning player's table scrolls to their row.

// A missing reward fails both tests and ends in Other. A chest type also needs an amount above
// zero to count as a chest prize.
LeagueListRewardBucket BucketOf(const std::optional<TournamentRankReward>& reward) {
    if (reward && reward->Amount > 0 && CurrencyTypeKind::IsChest(reward->RewardType)) return LeagueListRewardBucket::Chest;
    if (reward && CurrencyTypeKind::IsMoneyOrGem(reward->RewardType)) return LeagueListRewardBucket::Money;
    return LeagueListRewardBucket::Other;
}

const char* HeaderOf(LeagueListRewardBucket bucket) {
    switch (bucket) {
        case LeagueListRewardBucket::Chest: return HeadshotLeaguePopup::ChestRewardsHeader;
        case LeagueListRewardBucket::Money: return HeadshotLeaguePopup::MoneyRewardsHeader;
        default: return HeadshotLeaguePopup::NoRewardsHeader;
    }
}

}  // namespace

// Rows

void LeagueEntryBase::Describe(Fields& fields) {
    fields("_rankText", _rankText)("rankImage", rankImage)("rankSprites", rankSprites)("_profilePicture", _profilePicture);
    fields("_defaultAvatar", _defaultAvatar)("_flag", _flag)("_playerName", _playerName)("_headshotCount", _headshotCount);
    fields("_rewardHolder", _rewardHolder)("_rewardTemplate", _rewardTemplate)("_canvasGroup", _canvasGroup);
    fields("_showDuration", _showDuration)("initialScale", initialScale)("finalScale", finalScale)("scaleInEase", scaleInEase);
}

void LeagueEntryBase::Show(ShowKind kind, float animationDelay) {
    // A scale tween still running from an earlier call would go on overwriting the scale set
    // below.
    _scaleTween.Kill();
    switch (kind) {
        case ShowKind::InstantVisible:
            Object().SetLocalScale(Vec3(1));
            _canvasGroup->SetAlpha(1);
            break;
        case ShowKind::HiddenLayoutPlaceholder:
            // Full scale with zero alpha: the row takes its real space in the list, so its
            // position can be measured and scrolled to before it is seen.
            Object().SetLocalScale(Vec3(1));
            _canvasGroup->SetAlpha(0);
            break;
        case ShowKind::AnimatedIntro:
            // The intro only drives the scale and leaves alpha as it was.
            Object().SetLocalScale(initialScale);
            // Unscaled time keeps the intro moving when game time is slowed or paused.
            _scaleTween = Tween::Scale(Object(), finalScale, _showDuration).SetEase(scaleInEase).SetDelay(animationDelay).SetUnscaled();
            break;
    }
}

// Ranks 1 to 3 swap the number for a medal picture. The text is set in either case but hidden
// under a medal.
void LeagueEntryBase::SetRank(int rank) {
    _rankText->SetText(ToString(rank));
    const bool medal = rank >= 1 && rank <= 3;
    rankImage->Object().SetActive(medal);
    _rankText->Object().SetActive(!medal);
    // Rank 2 takes rankSprites[1]. The medal test also keeps the index inside the three sprites.
    if (medal) rankImage->SetSprite(rankSprites[size_t(rank - 1)]);
}

void LeagueEntryBase::SetHeadshotCount(int headshots) { _headshotCount->SetText(Format("<sprite name=headshot> {0}", headshots)); }

void LeagueEntryBase::ApplyRankRewards(const std::optional<TournamentRankReward>& rankReward, int rank) {
    // Leaves before touching the holder, so a row without a prize keeps the holder in whatever
    // state it already had.
    if (!rankReward || rankReward->Amount < 1) return;
    // Clears an earlier prize, so filling the same row twice does not show two.
    _rewardHolder->DestroyChildren();
    _rewardHolder->SetActive(true);
    _rewardTemplate.Instantiate(_rewardHolder.Get()).Setup(rankReward->RewardType, rankReward->Amount, RankToTheme(rank), true);
}

void LeagueEntryBase::SetNickname(const std::string& name) { _playerName->SetText(name); }

// A null sprite falls back to the row's own default picture, so callers may pass null on purpose.
void LeagueEntryBase::SetAvatar(const Asset<Sprite>& sprite) { _profilePicture->SetSprite(sprite ? sprite : _defaultAvatar); }

void LeagueEntryBase::ApplyFlag(const Asset<Sprite>& flag) {
    _flag->SetSprite(flag);
    SetFlagVisible(true);
}

void LeagueEntryBase::SetFlagVisible(bool visible) { _flag->Object().SetActive(visible); }

SceneObject& LeagueEntryBase::RewardHolder() const { return *_rewardHolder; }

RewardViewTheme LeagueEntryBase::RankToTheme(int rank) {
    switch (rank) {
        case 1: return RewardViewTheme::Gold;
        case 2: return RewardViewTheme::Silver;
        case 3: return RewardViewTheme::Bronze;
        default: return RewardViewTheme::Default;
    }
}

void LeagueEntry::Describe(Fields& fields) {
    LeagueEntryBase::Describe(fields);
    fields("backgroundImage", backgroundImage)("defaultBackground", defaultBackground);
}

// A row without a bot still fills its place: it gets a dash for a name, the default avatar and no
// flag.
void LeagueEntry::SetLeaderboardRow(const LeaderboardRowSnapshot& row, const std::optional<TournamentRankReward>& rankReward) {
    SetRank(row.Rank);
    SetHeadshotCount(row.Headshots);
    ApplyRankRewards(rankReward, row.Rank);
    if (backgroundImage && defaultBackground) backgroundImage->SetSprite(defaultBackground);
    SetNickname(row.Bot ? row.Bot->GetLeaderboardDisplayName() : "—");
    SetAvatar(row.Bot ? row.Bot->GetLeagueAvatarSprite() : nullptr);
    // Null comes either from an empty country code, which skips the lookup, or from a lookup that
    // finds nothing. Both end with the flag hidden.
    const Asset<Sprite> flag = row.Bot && !row.Bot->countryCode.empty() ? FlagsDataBase::TryGetByCountry(row.Bot->countryCode) : nullptr;
    if (flag) {
        ApplyFlag(flag);
    } else {
        SetFlagVisible(false);
    }
}

void PlayerLeagueEntry::Describe(Fields& fields) {
    LeagueEntryBase::Describe(fields);
    fields("animator", animator);
}

// Rank, count and prize come from the row and are set before the profile is looked at. Without a
// profile the name, avatar and flag keep what the prefab gave them.
void PlayerLeagueEntry::ConfigurePlayerRow(const LeaderboardRowSnapshot& row, IPlayerProfile* profile,
                                           const std::optional<TournamentRankReward>& rankReward) {
    SetRank(row.Rank);
    SetHeadshotCount(row.Headshots);
    ApplyRankRewards(rankReward, row.Rank);
    if (!profile) return;
    const std::string name = profile->Nickname();
    SetNickname(name.empty() ? "You" : name);
    const Asset<Sprite> avatar = profile->Avatar();
    // The shared default portrait is tried first, so the row's own default picture is used only if
    // that is null as well.
    SetAvatar(avatar ? avatar : AvatarDataBase::GetDefaultPortraitSprite());
    const std::string country = profile->CountryCode();
    const Asset<Sprite> flag = country.empty() ? nullptr : FlagsDataBase::TryGetByCountry(country);
    if (flag) {
        ApplyFlag(flag);
    } else {
        SetFlagVisible(false);
    }
}

void PlayerLeagueEntry::PlayRankUpAnimation() {
    // The climbing player's row was spawned with zero alpha to hold its place. This is what makes
    // it visible, even when there is no animator to trigger.
    _canvasGroup->SetAlpha(1);
    if (animator) animator->SetTrigger("RankUp");
}

void ScrollTextHeader::SetText(const std::string& text) { label->SetText(text); }

// The table

void HeadshotLeaguePopup::AttachUiController(HeadshotLeagueUIController& controller) { _leagueUiController = &controller; }

void HeadshotLeaguePopup::Describe(Fields& fields) {
    fields("entriesParent", entriesParent)("botEntryTemplate", botEntryTemplate)("playerEntryTemplate", playerEntryTemplate);
    fields("infoPopupTemplate", infoPopupTemplate)("headerTemplate", headerTemplate)("scrollRect", scrollRect);
    fields("mainAnimator", mainAnimator)("playerEntryAnimParent", playerEntryAnimParent)("scrollAnimDuration", scrollAnimDuration);
    fields("rankUpAnimDuration", rankUpAnimDuration)("rankUpAnimDelay", rankUpAnimDelay);
}

void HeadshotLeaguePopup::DescribeActions(Actions& actions) {
    actions("OnClickClosePopup", this, &HeadshotLeaguePopup::OnClickClosePopup)("OnClickInfoButton", this,
                                                                                &HeadshotLeaguePopup::OnClickInfoButton);
}

// A last seen rank of 0 or less means the player has no recorded place yet and gets the "Search"
// entrance; anyone else gets "Table".
void HeadshotLeaguePopup::OnEnable() {
    // Played on the next update, once the animator has entered its first state.
    _entranceState = _leagueManager->LastSeenLeagueRank() <= 0 ? "Search" : "Table";
    _leagueManager->TickOfflineSimulationNow();
}

void HeadshotLeaguePopup::Update() {
    // The exchange empties the state while handing it over, so the entrance plays once per
    // enabling and not on every update.
    if (!_entranceState.empty() && mainAnimator) mainAnimator->Play(std::exchange(_entranceState, {}));
    // Checked on every update, so the controller is called again for as long as the finished
    // league stays uncleared and this popup keeps updating. Its handler must cope with repeated
    // calls.
    if (_leagueManager->HasFinishedLeagueAwaitingClear() && _leagueUiController)
        _leagueUiController->OnLeagueFinishedWhileLeaguePopupOpen(*this);
}

// Fills the row before Show, and a hidden placeholder wins over the intro if both flags are set.
LeagueEntryBase& HeadshotLeaguePopup::SpawnLeagueEntry(const LeaderboardRowSnapshot& row, const std::optional<TournamentRankReward>& reward,
                                                       bool playIntroAnimation, bool startHiddenInLayout) {
    LeagueEntryBase* entry = nullptr;
    // A player row always comes from the player prefab. The casts to PlayerLeagueEntry in
    // RefreshLeaderboard rely on this.
    if (row.IsPlayer) {
        PlayerLeagueEntry& player = playerEntryTemplate.Instantiate(entriesParent.Get());
        player.ConfigurePlayerRow(row, _playerProfile.Get(), reward);
        entry = &player;
    } else {
        LeagueEntry& bot = botEntryTemplate.Instantiate(entriesParent.Get());
        bot.SetLeaderboardRow(row, reward);
        entry = &bot;
    }
    entry->Show(startHiddenInLayout  ? LeagueEntryShowKind::HiddenLayoutPlaceholder
                : playIntroAnimation ? LeagueEntryShowKind::AnimatedIntro
                                     : LeagueEntryShowKind::InstantVisible,
                0);
    return *entry;
}

// Appends headers and rows to the list without emptying it first, so it expects an empty list, as
// when OnFirstFrame calls it.
void HeadshotLeaguePopup::RefreshLeaderboard(bool leagueReset) {
    _playerEntry = _playerEntryOld = nullptr;
    _rankToEntry.clear();
    _leagueManager->CopySortedLeaderboard(_leaderboardBuffer);
    // Taken now because PersistLastSeenLeagueSnapshot replaces the manager's value further down,
    // while the climb still needs the old rank later.
    _lastSeenRankAtRefreshStart = _leagueManager->LastSeenLeagueRank();
    const auto playerRow = std::ranges::find_if(_leaderboardBuffer, &LeaderboardRowSnapshot::IsPlayer);
    const int headshots = playerRow != _leaderboardBuffer.end() ? playerRow->Headshots : 0;
    const int rank = _leagueManager->PlayerRank();
    const bool rankedUp = _leagueManager->IsRankedUpAgainstLastSeen(rank);

    std::optional<LeagueListRewardBucket> lastBucket;
    for (const LeaderboardRowSnapshot& row : _leaderboardBuffer) {
        const auto reward = _leagueManager->GetRewardForRank(row.Rank);
        const LeagueListRewardBucket bucket = BucketOf(reward);
        // The optional starts empty, so the first row always gets a header. With prizes chest,
        // chest, money and none, headers appear before rows 1, 3 and 4. Prizes of one section must
        // be neighbours in rank order, or its title would appear twice.
        if (bucket != lastBucket) headerTemplate.Instantiate(entriesParent.Get()).SetText(HeaderOf(bucket));
        lastBucket = bucket;

        LeagueEntryBase* entry = nullptr;
        // Take a climb from rank 8 to rank 5. Row 5 is the player's real row, spawned unseen. Row
        // 8 now belongs to a bot, but a copy of the player's row stands there instead until the
        // climb is over.
        if (row.IsPlayer && rankedUp) {
            entry = &SpawnLeagueEntry(row, reward, false, true);
            _playerEntry = static_cast<PlayerLeagueEntry*>(entry);
        } else if (rankedUp && row.Rank == _lastSeenRankAtRefreshStart) {
            // The bot that was pushed out of the old slot is remembered with its prize, so
            // RestoreOldRankSlotBehindPlayerDuplicate can build its row afterwards.
            _oldRankSlotRowToRestore = row;
            _oldRankSlotReward = reward;
            // The copy shows the headshots the player had at the last look, or the current count
            // if none was recorded.
            const LeaderboardRowSnapshot old{
                .Rank = _lastSeenRankAtRefreshStart, .Headshots = _leagueManager->LastSeenLeagueHeadshotsOr(headshots), .IsPlayer = true};
            entry = &SpawnLeagueEntry(old, reward, false, false);
            _playerEntryOld = static_cast<PlayerLeagueEntry*>(entry);
        } else {
            entry = &SpawnLeagueEntry(row, reward, true, false);
            if (row.IsPlayer) _playerEntry = static_cast<PlayerLeagueEntry*>(entry);
        }
        // During a climb the old rank points at the player's copy; the restore step later points
        // it at the bot's row.
        _rankToEntry[row.Rank] = &entry->Object();
    }
    // Without a player row or a valid rank nothing is recorded and neither routine starts.
    if (!_playerEntry || rank < 1) return;
    // Recorded before the climb plays, so closing the table halfway does not bring the same climb
    // back next time.
    _leagueManager->PersistLastSeenLeagueSnapshot(rank, _leagueManager->PlayerTournamentHeadshots());
    if (rankedUp) {
        _rankUp = StartRoutine(RankUp());
    } else if (!leagueReset) {
        _focus = StartRoutine(FocusLater());
    }
}

// Positions and heights of freshly spawned or moved rows are only right after a rebuild. Code that
// measures rows for scrolling calls this first.
void HeadshotLeaguePopup::MakeLayoutReady() {
    RectTransform::Of(*entriesParent).RebuildLayout();
    RectTransform::Of(scrollRect->Object()).RebuildLayout();
}

Routine HeadshotLeaguePopup::FocusLater() {
    co_await Seconds{FocusDelay};
    FocusOnPlayer();
}

// Centres the list on the player's old row, lifts that row out, scrolls the list to the new place
// beneath it, then swaps the floating copy for the real row.
Routine HeadshotLeaguePopup::RankUp() {
    // Must stay ahead of the line that disables scrolling; leaving after it would lock the list,
    // as only the routine's end turns it on again.
    if (!_playerEntryOld || !_playerEntry || !scrollRect) co_return;
    // Keeps the player's drags from working against the scripted scroll.
    scrollRect->SetEnabled(false);
    MakeLayoutReady();
    co_await NextFrame{};
    FocusOnItem(&_playerEntryOld->Object(), true);
    co_await Seconds{rankUpAnimDelay};

    SceneObject& old = _playerEntryOld->Object();
    // Read while the row is still in the list, since reparenting loses its place. The bot's row
    // goes back to this index.
    _oldRankSlotSiblingIndex = old.SiblingIndex();
    if (playerEntryAnimParent) {
        // The old row leaves the list and floats where it stood, while the list moves under it.
        RectTransform& rect = RectTransform::Of(old);
        // Size and screen centre are measured before the parent and anchors change, because both
        // changes alter the rect. They are put back below in the new parent's space.
        const Vec2 size = rect.Size();
        const Vec2 center = rect.ScreenRect().Center();
        old.SetParent(playerEntryAnimParent.Get(), false);
        // Keeps a layout group on the new parent from moving the floating row.
        rect.SetIgnoresLayout(true);
        // With anchors and pivot in the middle, the anchored position places the row's centre,
        // which is the point that was measured.
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetPivot(Vec2(0.5f));
        rect.SetSize(size);
        rect.SetAnchoredPosition(RectTransform::Of(*playerEntryAnimParent).ScreenToLocal(center));
        // Last among its siblings, the row is drawn over them.
        old.SetAsLastSibling();
    }
    // Taking the old row out moved the rows below it up, so the list is laid out again before the
    // target offset is computed.
    MakeLayoutReady();
    co_await NextFrame{};

    ScrollContentTo(ComputeContentOffset(_playerEntry->Object()), rankUpAnimDuration);
    // Waits as long as the scroll takes, so the rows are swapped when the list has arrived and not
    // while it moves.
    co_await Seconds{rankUpAnimDuration};

    RestoreOldRankSlotBehindPlayerDuplicate();
    _playerEntry->PlayRankUpAnimation();
    MakeLayoutReady();
    scrollRect->SetEnabled(true);
}

// Replaces the player's copy with the bot that really holds the old rank.
void HeadshotLeaguePopup::RestoreOldRankSlotBehindPlayerDuplicate() {
    if (_playerEntryOld) _playerEntryOld->Object().Destroy();
    _playerEntryOld = nullptr;
    // Nothing was displaced if no row stood at the old rank.
    if (!_oldRankSlotRowToRestore) return;
    LeagueEntryBase& restored = SpawnLeagueEntry(*_oldRankSlotRowToRestore, _oldRankSlotReward, false, false);
    // The bot's row is spawned anew and has to be moved from where it was added to the slot the
    // copy held.
    restored.Object().SetSiblingIndex(_oldRankSlotSiblingIndex);
    _rankToEntry[_lastSeenRankAtRefreshStart] = &restored.Object();
    // Emptied so that a second call cannot add the bot twice.
    _oldRankSlotRowToRestore.reset();
}

// Scrolls only when the row is not already fully in view, because FocusOnItem is asked for a
// smooth move.
void HeadshotLeaguePopup::FocusOnPlayer() {
    MakeLayoutReady();
    if (_playerEntry) FocusOnItem(&_playerEntry->Object(), false);
}

void HeadshotLeaguePopup::FocusOnItem(SceneObject* item, bool instant) {
    if (!scrollRect || !item) return;
    const float offset = ComputeContentOffset(*item);
    // An instant request skips this test: the climb needs the old row centred even if it can
    // already be seen.
    if (!instant && IsItemVisible(*item)) return;
    ScrollContentTo(offset, instant ? 0 : scrollAnimDuration);
}

// Gives how far the content must move from its top to centre the item. With content 2000 high, a
// view of 600 and an item centre 900 below the top, that is 900 - 300 = 600. A centre 100 below
// the top gives -200, clamped to 0; the upper limit here is 1400.
float HeadshotLeaguePopup::ComputeContentOffset(SceneObject& item) {
    RectTransform& content = scrollRect->Content();
    const float view = scrollRect->Viewport().Height();
    const Rect rect = RectTransform::Of(item).RectIn(content);
    const float top = content.LocalRect().Max().y;
    // Local y grows upwards, so the distance down from the top is top minus centre.
    const float offset = (top - rect.Center().y) - view / 2;
    return Clamp(offset, 0.0f, std::max(content.Height() - view, 0.0f));
}

// Compares height only and wants the whole row inside the view; a row cut by an edge counts as not
// visible.
bool HeadshotLeaguePopup::IsItemVisible(SceneObject& item) {
    const Rect view = scrollRect->Viewport().ScreenRect();
    const Rect rect = RectTransform::Of(item).ScreenRect();
    return view.Min().y <= rect.Min().y && view.Max().y >= rect.Max().y;
}

void HeadshotLeaguePopup::ScrollContentTo(float offset, float duration) {
    // Two scroll tweens at once would both write the position.
    _scrollTween.Kill();
    scrollRect->StopMovement();
    const float scrollable = std::max(scrollRect->Content().Height() - scrollRect->Viewport().Height(), 0.0f);
    // The scroll view counts from 1 at the top to 0 at the bottom. An offset of 600 out of 1400
    // becomes 1 - 0.43 = 0.57. Content that fits the view has nothing to scroll, so 1 is used and
    // the division by zero avoided.
    const float target = scrollable > 0 ? 1 - offset / scrollable : 1;
    if (duration <= 0) return scrollRect->SetVerticalNormalizedPosition(target);
    _scrollTween = Tween::Value(this, scrollRect->VerticalNormalizedPosition(), target, duration,
                                [this](float position) {
                                    scrollRect->SetVerticalNormalizedPosition(position);
                                    // Stopped again at each step, so leftover speed in the scroll
                                    // view does not push against the tween.
                                    scrollRect->StopMovement();
                                })
                       .SetEase(Ease::OutExpo)
                       .SetUnscaled();
}

void HeadshotLeaguePopup::OnClickClosePopup() {
    // Destruction is only pending after the first click, so a second one could still arrive and
    // raise OnClosed again.
    if (Object().IsDestroyPending()) return;
    OnClosed();
    Object().Destroy();
}

void HeadshotLeaguePopup::OnClickInfoButton() {
    // During the climb the table is moving rows about; the rules can wait until it has settled.
    if (IsRankUpRunning()) return;
    // Placed under the table's parent and not under the table, which is switched off next and
    // would hide its children too.
    InfoPopup& info = infoPopupTemplate.Instantiate(Object().Parent());
    QVKAnalyticsHelper::Instance()->PopupShown("headshot_league_info", "HeadshotLeague");
    Object().SetActive(false);
    // The table is only hidden meanwhile. OnPlay brings it back and scrolls to the player's row if
    // it is out of view.
    info.OnPlay.Subscribe(this, [this] {
        Object().SetActive(true);
        FocusOnPlayer();
    });
}

// The final result

void HeadshotLeagueFinalPopup::AttachUiController(HeadshotLeagueUIController& controller) { _leagueUiController = &controller; }

void HeadshotLeagueFinalPopup::Describe(Fields& fields) {
    fields("rewardBg", rewardBg)("noRewardBg", noRewardBg)("rewardContent", rewardContent)("noRewardContent", noRewardContent);
    fields("playerLeagueEntry", playerLeagueEntry)("spotlightRewardView", spotlightRewardView)("claimButton", claimButton);
}

void HeadshotLeagueFinalPopup::DescribeActions(Actions& actions) {
    actions("OnClickClaimAndFinishLeague", this, &HeadshotLeagueFinalPopup::OnClickClaimAndFinishLeague);
}

void HeadshotLeagueFinalPopup::Inject(Container& services) {
    // The profile is the one optional service; ConfigurePlayerRow accepts a null profile for this
    // reason.
    services(_leagueManager)(_currenciesManager)(_ratingHelper)(_gearChestController)(chestConfigProvider).Optional(_playerProfile);
}

void HeadshotLeagueFinalPopup::ApplyFromCurrentLeague() {
    _leagueManager->CopySortedLeaderboard(_leaderboardBuffer);
    const auto row = std::ranges::find_if(_leaderboardBuffer, &LeaderboardRowSnapshot::IsPlayer);
    // The pending prize stays as it was, empty at first, and the panels are not switched. A claim
    // with no pending prize still ends the league.
    if (row == _leaderboardBuffer.end()) {
        Log::Warning("HeadshotLeagueFinalPopup: no player row in leaderboard buffer.");
        return;
    }
    _pendingReward = _leagueManager->GetRewardForRank(row->Rank);
    // The prize and no-prize panels are switched from the same value, so exactly one pair is on.
    rewardBg->SetActive(bool(_pendingReward));
    rewardContent->SetActive(bool(_pendingReward));
    noRewardBg->SetActive(!_pendingReward);
    noRewardContent->SetActive(!_pendingReward);
    // The row gets no prize of its own because the spotlight below shows it.
    playerLeagueEntry->ConfigurePlayerRow(*row, _playerProfile.Get(), std::nullopt);
    playerLeagueEntry->Show(LeagueEntryShowKind::InstantVisible, 0);
    if (_pendingReward) spotlightRewardView->Setup(_pendingReward->RewardType, _pendingReward->Amount, RewardViewTheme::Default, true);
}

void HeadshotLeagueFinalPopup::OnClickClaimAndFinishLeague() {
    if (_claimed) return;
    // Set before anything is granted and never reset, so repeated clicks pay once.
    _claimed = true;
    Object().SetActive(false);
    if (_pendingReward && CurrencyTypeKind::IsChest(_pendingReward->RewardType)) {
        // Granted and the league cleared before the chests show, so a game closed on the chest screen cannot pay twice.
        const Asset<ChestConfig>& chest = chestConfigProvider->GetChestConfig(_pendingReward->RewardType);
        std::vector<ChestRewards> chests =
            _gearChestController->GenerateChests(*chest, _pendingReward->Amount, "headshot_tournament", Acquisition::Gameplay());
        _leagueManager->ClearLeague();
        // The callback runs after the chest screen, when this popup may be gone. The captured
        // reference is tested before the popup is touched.
        _gearChestController->ShowChests(chest->chestType, std::move(chests), [this, alive = Ref<Component>(this)] {
            if (alive) FinishAfterRewards();
        });
        return;
    }
    if (_pendingReward) GrantSoftCurrency(*_pendingReward);
    FinishAfterRewards();
}

void HeadshotLeagueFinalPopup::GrantSoftCurrency(const TournamentRankReward& reward) {
    // Types other than money and gems grant nothing here; chests take their own route in the
    // claim.
    if (!CurrencyTypeKind::IsMoneyOrGem(reward.RewardType)) return;
    const bool gem = reward.RewardType == CurrencyType::Gem;
    // Gems are paid as listed. For money the listed amount is only the input to the rating helper,
    // along with the rounding step.
    const int amount = gem ? reward.Amount : _ratingHelper->GetMoneyReward(reward.Amount, MoneyRoundTo);
    Currency& currency = _currenciesManager->GetCurrency(reward.RewardType);
    // The same computed amount goes to the balance, the animation and the analytics event, so the
    // three agree.
    currency.AddForRewardAnimation(amount, "headshot_league_final");
    currency.PlayRewardAnimation(RectTransform::Of(claimButton ? *claimButton : Object()).ScreenRect().Center(), amount);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(amount, "earn", "headshot_league", gem ? "Gem" : "Money",
                                                                   "headshot_league_popup", "tournament_reward", 0,
                                                                   EnumName(reward.RewardType));
}

// The common end of both routes. After chests the league has already been cleared, so ClearLeague
// then runs a second time. The controller is told after the clearing and before this popup is
// destroyed.
void HeadshotLeagueFinalPopup::FinishAfterRewards() {
    _leagueManager->ClearLeague();
    if (_leagueUiController) _leagueUiController->OnHeadshotLeagueFinalCompleted();
    Object().Destroy();
}

}  // namespace Kestrane
