/*
 * Grants chest contents and hands them to the unlock popup, and draws the trophy track with its
 * ready, waiting and refused states. Chests from the track, from OpenChest and from GenerateChests
 * all pass through GenerateChestContent, which adds the items, money and extras to the player's
 * holdings and returns a record for display. Showing is a chain of callbacks: each collected chest
 * asks for the next index until the list runs out. The track is redrawn when the rating changes
 * and after a collection, and the last shown state is kept so that only changes animate.
 */
#include "Scripts/progression/chests/GearChestController.h"

#include <ranges>

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/GearAnalytics.h"
#include "Scripts/progression/gear/GearDatabase.h"

namespace Kestrane {
namespace {

constexpr int MoneyStep = 500;  ///< A chest's money is rounded up to a multiple of this.
constexpr std::string_view TrackSource = "trophy_progress_bar";

}  // namespace

void GearChestController::Describe(Fields& fields) {
    fields("chestsData", _chestsData)("chestUnlockUI", _unlockUI)("chestPreview", _chestPreview)("progressBars", _progressBars);
    fields("completeColor", _completeColor)("incompleteColor", _incompleteColor)("negativeColor", _negativeColor)("barInterval",
                                                                                                                  _barInterval);
    fields("titleText", _titleText)("progressText", _progressText)("progressTextFormat", _progressTextFormat)("countText", _countText);
    fields("countBadge", _countBadge)("progressParent", _progressParent)("collectParents", _collectParents);
    fields("backgroundImage", _backgroundImage)("progressBg", _progressBg)("completeBg", _completeBg)("animator", _animator);
    fields("punchScale", _punchScale)("punchRotation", _punchRotation)("scaleVibrato", _scaleVibrato)("rotationVibrato", _rotationVibrato);
    fields("punchDuration", _punchDuration)("punchInterval", _punchInterval);
    fields("negativeCurve", _negativeCurve)("negativeSFX", _negativeSFX);
}

void GearChestController::Inject(Container& services) {
    // Weekly missions are the one optional service, so that reference is checked before use.
    services(_provider)(_rating)(_factory)(_database)(_stats)(_currencies)(_ammo).Optional(_weeklyMissions);
}

void GearChestController::OnFirstFrame() {
    _rating->Rating().OnUpdated.Subscribe(this, &GearChestController::UpdateUI);
    UpdateUI();
}

// Reaching the threshold exactly is enough. The stage comes from the saved progress, so this turns
// false again after collecting unless the trophies also cover the next chest.
bool GearChestController::IsChestAvailable() const { return _rating->Rating().Value() >= _chestsData->GetCurrentStage().Trophies; }

void GearChestController::OnEnable() {
    // The home page coming back into view starts a ready chest's call again.
    if (_shownReady.value_or(false) && _animator) _animator->SetTrigger("Collect");
}

void GearChestController::UpdateUI() {
    const int trophies = _rating->Rating().Value();
    const ChestStage stage = _chestsData->GetCurrentStage();
    _chestPreview->SetSprite(stage.Chest->chestIcon);
    _titleText->SetText(stage.Chest->chestName);
    LightSegments(stage.GetProgress(trophies), IsChestAvailable());
    _progressText->SetText(Format(_progressTextFormat, trophies, stage.Trophies));
    SetAvailable(IsChestAvailable());
    _countText->SetText(ToString(_chestsData->GetCollectableCount(trophies)));
}

void GearChestController::SetAvailable(bool ready) {
    if (_progressParent) _progressParent->SetActive(!ready);
    for (const auto& parent : _collectParents) parent->SetActive(ready);
    if (_backgroundImage) _backgroundImage->SetSprite(ready ? _completeBg : _progressBg);
    _countBadge->SetActive(ready);
    KeepNudging(ready);
    // An empty _shownReady differs from both true and false, so the first refresh sends a trigger
    // whichever state it finds.
    if (_animator && _shownReady != ready) _animator->SetTrigger(ready ? "Collect" : "Idle");
    _shownReady = ready;
}

// While a chest is ready, its picture nudges the player every few seconds.
void GearChestController::KeepNudging(bool on) {
    // Each refresh calls this, and leaving early when nothing changes keeps a running nudge from
    // starting over.
    if (on == _idle.IsActive()) return;
    _idle.Kill();
    // Killing the tween can stop it in mid-shake, so scale and rotation are put back by hand.
    _chestPreview->Object().SetLocalScale(Vec3{1});
    _chestPreview->Object().SetLocalRotation({});
    if (!on) return;
    // Buzz, then scale and rotation punch together, then a pause, without end. With the default
    // durations of 1 and 2 seconds, a nudge starts every 3 seconds.
    _idle = Tween::Sequence(this)
                .AppendCallback([] { HapticFeedback::Light(); })
                .Append(Tween::PunchScale(_chestPreview, _punchScale, _punchDuration, _scaleVibrato))
                .Join(Tween::PunchRotation(_chestPreview, {0, 0, _punchRotation}, _punchDuration, _rotationVibrato))
                .AppendInterval(_punchInterval)
                .SetLoops(-1);
}

void GearChestController::LightSegments(float progress, bool ready) {
    const size_t count = _progressBars.size();
    // On the first run, or after the number of segments changes, there is no earlier state to
    // compare with, so colours are set directly without animation.
    const bool first = _lit.size() != count;
    _lit.resize(count);
    float lighting = 0, dimming = 0;
    for (size_t i = 0; i < count; ++i) {
        // With 5 segments and a progress of 0.45, those at 0, 0.2 and 0.4 are lit and the one at
        // 0.6 is not. A progress of 0 already lights the first. The last stays dark even at full
        // progress until `ready` is true.
        const bool lit = ready || (float(i) / float(count) <= progress && i + 1 < count);
        Image& segment = *_progressBars[i];
        if (first || lit == _lit[i]) {
            if (first) segment.SetColor(lit ? _completeColor : _incompleteColor);
            _lit[i] = lit;
            continue;
        }
        _lit[i] = lit;
        // Lighting and dimming keep separate delays, so each wave begins at once. Three segments
        // that light up with an interval of 0.1 start at 0, 0.1 and 0.2 seconds.
        float& delay = lit ? lighting : dimming;
        // The tint runs on the image and the scale on its object, so both targets are cleared.
        // Otherwise an earlier change or a refusal flash could still be writing the same colour or
        // size.
        Tween::KillAll(&segment);
        Tween::KillAll(&segment.Object());
        UITween::Tint(segment, lit ? _completeColor : _incompleteColor, 0.5f).SetDelay(delay).SetEase(Ease::OutCubic);
        Tween::Scale(segment.Object(), 0, 1, 0.5f).SetDelay(delay).SetEase(Ease::OutBack);
        delay += _barInterval;
    }
}

void GearChestController::RefuseCollect() {
    PlaySound(_negativeSFX);
    HapticFeedback::Medium();
    // The count reddens and the chest shrinks a moment, so that the player sees what is still missing. Each refusal starts again from
    // rest, however far the last one got.
    constexpr float Seconds = 0.5f;
    _refusal.Kill();
    // Taken once and kept, because a colour read during a later refusal could be partly red and
    // would then become the new resting colour.
    if (!_restingProgressColor) _restingProgressColor = _progressText->GetColor();
    _progressText->SetColor(*_restingProgressColor);
    // The default curve goes from 0 to 1 and back to 0, so one tween both reddens the text and
    // restores it. The scale states its own start of 1 and needs no reset.
    _refusal = Tween::Sequence(this)
                   .Append(UITween::Tint(*_progressText, _negativeColor, Seconds).SetEase(_negativeCurve))
                   .Join(Tween::Scale(_chestPreview->Object(), 1, 0.75f, Seconds).SetEase(_negativeCurve));
    for (float delay = 0; size_t i : std::views::iota(size_t{0}, _progressBars.size())) {
        // Segments beyond the end of _lit, as before the first refresh, count as unlit and flash
        // too.
        if (i < _lit.size() && _lit[i]) continue;
        Image& segment = *_progressBars[i];
        // Finished rather than killed: a segment still changing jumps to its final colour and size
        // first, so the flash starts from, and returns to, the proper resting look.
        Tween::CompleteAll(&segment);
        Tween::CompleteAll(&segment.Object());
        UITween::Tint(segment, _negativeColor, Seconds).SetDelay(delay).SetEase(_negativeCurve);
        Tween::Scale(segment.Object(), 1, 1.25f, Seconds).SetDelay(delay).SetEase(_negativeCurve);
        delay += _barInterval;
    }
}

void GearChestController::ClickCollect() {
    if (!IsChestAvailable()) return RefuseCollect();
    // Copied before OnStageCollected, since the saved progress then moves on and GetCurrentStage
    // would describe the next chest.
    const ChestStage stage = _chestsData->GetCurrentStage();
    // Saves the threshold, not the player's trophies, so any surplus counts towards the next
    // chest. With a threshold of 100 and 160 trophies, 60 are already earned towards it.
    ChestsData::OnStageCollected(stage.Trophies, _rating->CurrentLeague());
    // Collecting does not change the rating, so no rating event would redraw the track.
    UpdateUI();
    const auto onCollect = [self = Ref<GearChestController>(this)] {
        if (self) self->OnChestFullyOpened();
    };
    // The bonus is rolled and granted only when this callback runs. It gets no bonus callback of
    // its own, so one bonus cannot lead to another.
    const auto openBonus = [self = Ref<GearChestController>(this), chest = stage.Chest, onCollect] {
        if (!self) return;
        const Acquisition video = Acquisition::Ad(self->_unlockUI->BonusRvPlacement());
        self->_unlockUI->ShowUnlockSequence(chest, self->GenerateChestContent(*chest, TrackSource, video), onCollect, nullptr);
    };
    // The content is generated as an argument, so it has been granted by the time the popup is
    // called.
    _unlockUI->ShowUnlockSequence(stage.Chest, GenerateChestContent(*stage.Chest, TrackSource, Acquisition::Gameplay()), onCollect,
                                  openBonus);
}

// The whole sequence is granted before its first chest shows, so that quitting in the middle of it loses none.
void GearChestController::OpenChest(Asset<ChestConfig> chest, int count, bool offerBonusWithRv, Callback onFullyComplete,
                                    std::string acquisitionSource, std::optional<Acquisition> acquisition) {
    // Completes without raising OnChestFullyOpened, whereas an empty list given to ShowChests goes
    // through Complete and does raise it.
    if (count <= 0) {
        if (onFullyComplete) onFullyComplete();
        return;
    }
    Sequence sequence{.chest = chest,
                      .chests = GenerateChests(*chest, count, acquisitionSource, acquisition.value_or(Acquisition::Gameplay())),
                      .onFullyComplete = std::move(onFullyComplete)};
    // The source string is moved only here, after GenerateChests has read it.
    if (offerBonusWithRv) sequence.bonusSource = std::move(acquisitionSource);
    ShowNext(std::make_shared<Sequence>(std::move(sequence)), 0);
}

std::vector<ChestRewards> GearChestController::GenerateChests(const ChestConfig& chest, int count, std::string_view acquisitionSource,
                                                              const Acquisition& acquisition) {
    std::vector<ChestRewards> chests;
    // Every chest makes its own rolls and counts separately for the weekly mission.
    for (int i = 0; i < count; ++i) chests.push_back(GenerateChestContent(chest, acquisitionSource, acquisition));
    return chests;
}

void GearChestController::ShowChests(CurrencyType chestType, std::vector<ChestRewards> chests, Callback onFullyComplete) {
    // Leaves bonusSource unset, so no bonus chest is offered here.
    Sequence sequence{
        .chest = _provider->GetChestConfig(chestType), .chests = std::move(chests), .onFullyComplete = std::move(onFullyComplete)};
    ShowNext(std::make_shared<Sequence>(std::move(sequence)), 0);
}

void GearChestController::ShowNext(std::shared_ptr<Sequence> sequence, size_t index) {
    // Also the path for an empty list, which completes at once.
    if (index >= sequence->chests.size()) return Complete(sequence->onFullyComplete);
    const Ref<GearChestController> self(this);
    // The sequence is shared because these callbacks run after this call has returned. The
    // reference to the controller is tested first, in case it is gone by then.
    const auto onCollect = [self, sequence, index] {
        if (self) self->ShowNext(sequence, index + 1);
    };
    Callback onBonus;
    if (sequence->bonusSource) {
        // Bonus chests are not part of the grant made up front: each is granted here. Its
        // onCollect then leads on to the next chest of the sequence.
        onBonus = [self, sequence, onCollect] {
            if (!self) return;
            const Acquisition video = Acquisition::Ad(self->_unlockUI->BonusRvPlacement());
            ChestRewards bonus = self->GenerateChestContent(*sequence->chest, *sequence->bonusSource, video);
            self->_unlockUI->ShowUnlockSequence(sequence->chest, std::move(bonus), onCollect, nullptr);
        };
    }
    // The rewards are moved out, so each entry can be shown once. The vector keeps its size, so
    // the end check in the next step still holds.
    _unlockUI->ShowUnlockSequence(sequence->chest, std::move(sequence->chests[index]), onCollect, std::move(onBonus));
}

std::vector<ChestRewards> GearChestController::GenerateAmmoCrates(std::string_view crateType, int count, const Acquisition& acquisition) {
    std::vector<ChestRewards> crates;
    const Asset<AmmoCrateShopConfig> crate = _ammo->GetCrateConfig(crateType);
    if (!crate) {
        Log::Error(Format("No ammo crate is called {0}", crateType));
        return crates;
    }
    for (int i = 0; i < count; ++i) {
        ChestRewards& rewards = crates.emplace_back();
        for (int clip = 0; clip < crate->clipCount; ++clip) {
            // Each clip draws its own type and is added at once, so the list to be shown matches
            // what the player received. A crate of 3 clips gives 3 entries, possibly of the same
            // type.
            rewards.AmmoDrops.push_back(_ammo->GetRandomUnlockedType());
            _ammo->AddClips(rewards.AmmoDrops.back(), 1, crateType, "chest_popup", "special_ammo", acquisition);
        }
    }
    return crates;
}

void GearChestController::ShowAmmoCrates(std::string_view crateType, std::vector<ChestRewards> crates, Callback onFullyComplete) {
    Asset<AmmoCrateShopConfig> crate = _ammo->GetCrateConfig(crateType);
    if (!crate) {
        // The callback still runs for an unknown crate, so a caller waiting on it can go on.
        if (onFullyComplete) onFullyComplete();
        return;
    }
    ShowNextCrate(std::move(crate), std::make_shared<std::vector<ChestRewards>>(std::move(crates)), 0, std::move(onFullyComplete));
}

void GearChestController::ShowNextCrate(Asset<AmmoCrateShopConfig> crate, std::shared_ptr<std::vector<ChestRewards>> crates, size_t index,
                                        Callback onFullyComplete) {
    if (index >= crates->size()) {
        if (onFullyComplete) onFullyComplete();
        return;
    }
    // Every step carries the crate, the shared list and the completion callback forward, as
    // nothing about a crate sequence is stored in the controller.
    const auto onCollect = [self = Ref<GearChestController>(this), crate, crates, index, onFullyComplete] {
        if (self) self->ShowNextCrate(crate, crates, index + 1, onFullyComplete);
    };
    _unlockUI->ShowUnlockSequence(*crate, std::move((*crates)[index]), onCollect, nullptr);
}

void GearChestController::Complete(const Callback& onFullyComplete) {
    // The caller's own callback runs before the listeners of the event, which therefore see
    // whatever it changed.
    if (onFullyComplete) onFullyComplete();
    OnChestFullyOpened();
}

// Not a preview: each call changes the player's items and currencies. Show the returned record
// instead of calling again.
ChestRewards GearChestController::GenerateChestContent(const ChestConfig& chest, std::string_view source, const Acquisition& acquisition) {
    const std::string kind = EnumName(chest.chestType);
    const auto earn = [&](CurrencyType currency, int amount) {
        _currencies->GetCurrency(currency).Add(amount, "chest_reward");
        // A zero amount still goes through Add but is not reported as a transaction.
        if (amount <= 0) return;
        QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(amount, "earn", "chest_reward", EnumName(currency), "chest_popup",
                                                                       kind, 0, source, acquisition);
    };
    ChestRewards rewards{.Gears = chest.GetItemData(*_factory), .Money = _rating->GetMoneyReward(chest.battleSavedMoneyFactor, MoneyStep)};
    for (const GearItem& item : rewards.Gears) {
        _database->AddGear(item);
        QVKAnalyticsHelper::Instance()->ItemAction("received", ToAnalyticsItem(*item, *_stats),
                                                   {.receivedType = "reward", .sourceType = kind, .acquisition = acquisition});
    }
    earn(CurrencyType::Money, rewards.Money);
    // The cast gives null for a predefined chest, which skips the extras. This must come before
    // the gem check, because DropExtras is what fills in rewards.Gems.
    if (const auto* random = dynamic_cast<const RandomChestConfig*>(&chest)) DropExtras(*random, rewards, acquisition);
    if (rewards.Gems > 0) earn(CurrencyType::Gem, rewards.Gems);
    // Counted when the chest is granted, not when it is opened on screen, so GenerateChests with a
    // count of 3 reports 3 at once. Ammo crates do not come through here and are not counted.
    if (_weeklyMissions) _weeklyMissions->ReportProgress(WeeklyMissionGoalType::OpenChests, 1);
    return rewards;
}

void GearChestController::DropExtras(const RandomChestConfig& chest, ChestRewards& rewards, const Acquisition& acquisition) {
    // The chance is rolled last, only if the chest, the feature and the player's level all allow a
    // drop. At most one clip comes of it; a chance of 0.2 gives one in about every fifth chest.
    if (chest.isAmmoDropAllowed && _ammo->IsEnabled() && _ammo->IsMinUnlockLevelReached() && Random::Chance(chest.ammoClipDropChance)) {
        rewards.AmmoDrops.push_back(_ammo->GetRandomUnlockedType());
        _ammo->AddClips(rewards.AmmoDrops.back(), 1, "chest_drop", "chest_popup", EnumName(chest.chestType), acquisition);
    }
    // Only recorded here; GenerateChestContent adds the gems to the player's balance afterwards.
    rewards.Gems = chest.RollGems();
}

}  // namespace Kestrane
