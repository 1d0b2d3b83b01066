/*
 * Shows what a match has earned in money and trophies, lets a rewarded video multiply it, and pays
 * it out when the player continues. Show counts the earnings into one record for each currency,
 * and the animations, the multiplier and the payout read them from there. Two flags steer the
 * rest: one says that the video was watched, the other that the payout has begun, after which a
 * video changes nothing. Leaving comes last, a moment after the payout, and hands over to the UI
 * manager.
 */
#include "Scripts/match/result/VictoryUI.h"

#include "Engine/core/Format.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ads/RewardButton.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/hud/UIManager.h"
#include "Scripts/match/ports/IComebackPack.h"
#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/result/RewardViews.h"

namespace Kestrane {
namespace {

constexpr float Beat = 0.25f, Pause = 0.75f;  // Seconds between rows, and around them.
constexpr int FirstChestBattle = 3;           // After which a new player is sure to have the first chest.

}  // namespace

void VictoryUI::Describe(Fields& fields) {
    fields("resultMoneyDisplay", _money.resultRow)("headshotMoneyDisplay", _money.headshotRow)("moneySumAnimatorHelper", _money.counter);
    fields("resultTrophiesDisplay", _trophies.resultRow)("headshotTrophiesDisplay", _trophies.headshotRow)("trophySumAnimatorHelper",
                                                                                                           _trophies.counter);
    fields("multiplyMoney", _money.multipliable)("multiplyTrophy", _trophies.multipliable)("multiplier", _multiplier);
    fields("resultTitle", _resultTitle)("resultSubTitle", _resultSubTitle)("headshotSubTitle", _headshotSubTitle);
    fields("winText", _winText)("loseText", _loseText)("winTitle", _winTitle)("loseTitle", _loseTitle)("winLook", _winLook)("loseLook",
                                                                                                                            _loseLook);
    fields("headshotRewardHolder", _headshotRewardHolder)("categoryDivider", _categoryDivider)("resourceUIAnimator", _resourceUIAnimator);
    fields("continueButton", _continueButton)("rewardButton", _rewardButton)("x2Particle", _x2Particle)("x2Icon", _x2Icon);
    fields("maxHeadshotsPerRound", _maxHeadshotsPerRound)("trophyForHeadshot", _trophyForHeadshot);
    fields("delay", _delay)("iconDuration", _iconDuration)("sumMultiplyDelay", _sumMultiplyDelay)("iconCurve", _iconCurve);
    fields("defeatOfferHolder", _defeatOfferHolder)("comebackPack", _comebackPack);
}

void VictoryUI::Inject(Container& services) {
    // The last two services may be missing, so their users test them: without the first no level
    // counts as a tutorial, without the second there is no top-up.
    services(_uiManager)(_ratingHelper)(_moneyRewardProvider)(_wallet).Optional(_tutorialManager).Optional(_chestTrack);
}

void VictoryUI::OnCreate() {
    _continueButton->OnClick.Subscribe(this, &VictoryUI::Continue);
    _rewardButton->OnClick.Subscribe(this, &VictoryUI::Reward);
}

bool VictoryUI::IsTutorialLevel() const { return _tutorialManager && _tutorialManager->IsTutorialLevel(); }

void VictoryUI::Show(bool victory) {
    Object().SetActive(true);
    // Cleared for each match; a flag left from the last one would multiply these rewards or block
    // Continue.
    _isMultiplied = _hasContinued = false;
    // Comes before the parts below, because the headshot rows are shown or hidden by the trophies
    // counted here.
    CountEarnings(victory);

    _resultTitle->SetText(victory ? _winText : _loseText);
    _resultSubTitle->SetText(victory ? _winTitle : _loseTitle);
    _winLook->SetActive(victory);
    _loseLook->SetActive(!victory);
    _x2Icon->SetActive(false);
    for (const auto& part : {_headshotRewardHolder, _categoryDivider}) part->SetActive(!IsTutorialLevel() && _trophies.headshot > 0);
    _continueButton->SetInteractable(true);
    _rewardButton->Object().SetActive(!IsTutorialLevel());
    _rewardButton->SetInteractable(true);
    ShowDefeatOffer(!victory && !IsTutorialLevel());
    PlayShowAnimation();
}

void VictoryUI::ShowDefeatOffer(bool wanted) {
    // Init is called only when an offer is wanted and a pack is assigned, and its answer decides
    // whether the holder is shown. The callback keeps a Ref and tests it, since it may be called
    // after this screen has gone.
    const bool offered = wanted && _comebackPack && _comebackPack->Init([self = Ref<VictoryUI>(this)] {
        if (self) self->Continue();
    });
    if (_defeatOfferHolder) _defeatOfferHolder->SetActive(offered);
}

void VictoryUI::CountEarnings(bool victory) {
    const MatchInfo& match = MatchInfo::Current();
    // With the default cap of 3 and 5 trophies a headshot, a match with 4 headshots counts 3 and
    // earns 15 trophies.
    const int headshots = std::min(match.PlayerHeadshots(), _maxHeadshotsPerRound);
    _headshotSubTitle->SetText(Format("<sprite name=headshot> x{0}", headshots));

    const int player = _ratingHelper->PlayerRating(), enemy = _ratingHelper->EnemyRating();
    // GetReward takes the winner's rating first, so the two ratings change places after a defeat.
    // A victory can use up a scripted reward, so counting the same match twice could spend two.
    _trophies.level = victory ? _ratingHelper->GetReward(player, enemy, true).winner : _ratingHelper->GetReward(enemy, player, false).loser;
    _trophies.collectible = RoundToInt(match.CollectibleTrophyReward);
    _trophies.headshot = headshots * _trophyForHeadshot;

    const LeagueRewardsData prizes = _moneyRewardProvider->GetMoneyReward(match.SelectedLeague);
    _money.level = !victory            ? prizes.RewardMoneyLose
                   : IsTutorialLevel() ? _moneyRewardProvider->GetTutorialReward()
                                       : prizes.RewardMoneyWin;
    // Collected money is a share of the winning prize even after a defeat: a multiplier of 0.5 and
    // a prize of 100 give 50.
    _money.collectible = RoundToInt(match.CollectibleMoneyMultiplier * float(prizes.RewardMoneyWin));
    _money.headshot = headshots * prizes.RewardMoneyHeadshot;
}

void VictoryUI::PlayShowAnimation() {
    // A sequence left from an earlier Show would go on writing to the same rows.
    _showAnimationSequence.Kill();
    _showAnimationSequence = Tween::Sequence(this);
    const auto addRow = [this](const Ref<RewardDisplay>& row, int amount, float at) {
        // The row still holds its last amount, so it is set to zero before it dissolves in. The
        // real count starts at the same moment as the dissolve.
        row->SetAmount(0, 0, false);
        _showAnimationSequence.Insert(at, row->ShowAnimated()).InsertCallback(at, [row, amount] { row->SetAmount(0, amount, true); });
    };
    // Money leads and trophies follow one beat later: results at 0.75 and 1 s, headshots at 1.25
    // and 1.5 s, totals at 2.25 and 2.5 s.
    for (float lag = 0; const Earnings* earnings : {&_money, &_trophies}) {
        addRow(earnings->resultRow, earnings->level + earnings->collectible, Pause + lag);
        addRow(earnings->headshotRow, earnings->headshot, Pause + 2 * Beat + lag);
        earnings->counter->Hide();
        _showAnimationSequence.Insert(2 * Pause + 3 * Beat + lag, earnings->counter->Show(0, earnings->Sum()));
        lag += Beat;
    }
}

void VictoryUI::Reward() {
    if (!_hasContinued && !_isMultiplied) _rewardButton->ShowReward(this, [this](bool watched) { OnRewardShown(watched); });
}

// The video counts at once, so that a quick Continue cannot lose it; only the show waits.
void VictoryUI::OnRewardShown(bool watched) {
    // The rewards have already been paid at their plain amounts, and the screen is leaving.
    if (_hasContinued) return;
    _isMultiplied = watched;
    _rewardButton->SetInteractable(false);
    // An unwatched video also locks the button now and hides it after the delay, but starts no
    // animation.
    _multiplierSequence = Tween::Delay(this, _delay, [this] {
        _rewardButton->Object().SetActive(false);
        if (_isMultiplied) PlayMultiplierAnimation();
    });
}

void VictoryUI::PlayMultiplierAnimation() {
    // The first show is brought to its end, or its pending callbacks would later count the rows
    // from zero again, over the multiplied amounts.
    _showAnimationSequence.Complete();
    _x2Particle->Play();
    _x2Icon->SetActive(true);
    // This takes the place of the finished delay in the same field, so that Leave can stop
    // whichever is running.
    _multiplierSequence = Tween::Sequence(this).Append(
        Tween::Scale(_x2Icon, 0, 1, _iconDuration).SetEase(_iconCurve).OnComplete([this] { _x2Icon->SetActive(false); }));
    for (const Earnings* earnings : {&_money, &_trophies}) {
        const auto multiplied = [&](int amount) { return GetMultiplied(amount, earnings->multipliable); };
        // The result row shows level and collectible earnings as one number. With 20 and 5, 15 for
        // headshots and a multiplier of 2, the rows go from 25 to 50 and from 15 to 30, and the
        // total from 40 to 80.
        const int result = earnings->level + earnings->collectible;
        earnings->resultRow->SetAmount(result, multiplied(result), true);
        earnings->headshotRow->SetAmount(earnings->headshot, multiplied(earnings->headshot), true);
        _multiplierSequence.Insert(0, earnings->counter->AnimateSum(earnings->Sum(), multiplied(earnings->Sum()), _sumMultiplyDelay));
    }
}

int VictoryUI::GetMultiplied(int baseAmount, bool isMultipliable) const {
    // Rounded to a whole amount: 11 at a multiplier of 1.2 gives 13. A currency that is not
    // multipliable keeps its base even after a video.
    return _isMultiplied && isMultipliable ? RoundToInt(_multiplier * float(baseAmount)) : baseAmount;
}

void VictoryUI::Continue() {
    // The button and the comeback offer can both lead here. The flag is set before anything is
    // paid, so a second call, even one made during the first, pays nothing.
    if (std::exchange(_hasContinued, true)) return;
    _continueButton->SetInteractable(false);
    _rewardButton->SetInteractable(false);
    if (_comebackPack) _comebackPack->Close();
    // Collectibles have no row of their own, so they are added without a flight.
    for (const Earnings* earnings : {&_trophies, &_money}) Grant(*earnings, earnings->collectible, "level_collectible", nullptr);
    for (const Earnings* earnings : {&_money, &_trophies}) Grant(*earnings, earnings->level, MatchFinishSource, earnings->resultRow.Get());
    for (const Earnings* earnings : {&_money, &_trophies})
        Grant(*earnings, earnings->headshot, MatchFinishHeadshotSource, earnings->headshotRow.Get());
    // Must follow the grants: measured earlier, the shortfall would include trophies that this
    // match is about to pay.
    TopUpToFirstChest();
    StartRoutine(Leave());
}

// After the third battle a new player has at least the trophies of the first chest, which the menu lessons then open.
void VictoryUI::TopUpToFirstChest() {
    if (!_chestTrack || LocalStorage::GetLevel() != FirstChestBattle) return;
    // With 50 required and 42 held, 8 are added; at 50 or more nothing happens.
    const int missing = _chestTrack->FirstChestTrophyRequirement() - _ratingHelper->Rating().Value();
    if (missing > 0) _ratingHelper->AddRating(missing, "tutorial_trophy_topup");
}

void VictoryUI::Grant(const Earnings& earnings, int base, const std::string& source, const RewardDisplay* row) {
    // Nothing earned means no payment, no flight and no analytics row.
    if (base <= 0) return;
    const int amount = GetMultiplied(base, earnings.multipliable);
    if (earnings.currency == CurrencyType::Trophy) {
        row ? GrantTrophies(amount, source, row->ScreenPosition()) : _ratingHelper->AddRating(amount, source);
    } else if (row) {
        // The wallet receives the amount first and is then told where on the screen its animation
        // starts.
        _wallet->AddForRewardAnimation(amount, source);
        _wallet->PlayRewardAnimation(row->ScreenPosition(), amount);
    } else {
        _wallet->Add(amount, source);
    }
    SendEarnRows(base, amount, source, earnings.currency);
}

void VictoryUI::GrantTrophies(int amount, const std::string& source, Vec2 from) {
    PrefsInt& rating = _ratingHelper->Rating();
    // The display is held back before the rating grows, so the shown number waits for the flying
    // icons. The same amount must be released later, or the display would stay behind.
    rating.HoldDisplay(amount);
    _ratingHelper->AddRating(amount, source);
    // Released on kill, which also covers a flight that is cut short. The callback does not use
    // this screen, which may be hidden by then.
    _resourceUIAnimator->FlyResourcesFrom(from, amount).OnKill(rating, [&rating, amount] { rating.ReleaseDisplay(amount); });
}

void VictoryUI::SendEarnRows(int base, int total, const std::string& source, CurrencyType currency) const {
    QVKAnalyticsHelper& analytics = *QVKAnalyticsHelper::Instance();
    // The base and the extra from the video are reported apart: 15 doubled to 30 sends 15 as plain
    // earnings and 15 credited to the ad. Without an extra the first row stands alone.
    analytics.SendCurrencyTransactionDetails(base, "earn", source, EnumName(currency), "victory_screen");
    if (total <= base) return;
    analytics.SendCurrencyTransactionDetails(total - base, "earn", source, EnumName(currency), "victory_screen", {}, 0, {},
                                             Acquisition::Ad(_rewardButton->RewardLocation()));
}

Routine VictoryUI::Leave() {
    co_await Seconds{Beat};
    // Both sequences are stopped before the screen is hidden, so none of their callbacks touches
    // it afterwards. The rewards were granted before this wait and do not depend on the
    // animations.
    _showAnimationSequence.Kill();
    _multiplierSequence.Kill();
    Object().SetActive(false);
    _uiManager->OnClickReplay();
}

}  // namespace Kestrane
