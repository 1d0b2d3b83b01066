/*
 * Queues chest and crate openings and plays each as one coroutine: the chest bursts open, then
 * money, gems, items and clips come out on cards, and the buttons appear last. The public calls
 * build an Opening, which goes through Enqueue to Open; that resets the shared cards and starts
 * Present. While _busy is up, new openings wait. Release and OnRewardShown lower it before they
 * run a callback, so that the callback can open a chest at once. A skip works through _skipped and
 * _pops, the tweens of the current card.
 */
#include "Scripts/progression/chests/GearChestUnlockUI.h"

#include "Engine/core/Format.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/ads/RewardButton.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/windows/Tab.h"
#include "Scripts/foundation/windows/TabButton.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"

namespace Kestrane {
namespace {

constexpr float ChargeSeconds = 1, ChargeSecondsWithoutMoney = 0.75f, PopSeconds = 0.5f, RaysFadeSeconds = 0.5f;
constexpr float RemoveCardSeconds = 0.1f, PauseSeconds = 0.1f;
constexpr float ImpactDelay = 0.05f;  ///< Seconds from an item card's start to its impact, which it has nearly reached by then.

}  // namespace

void GearChestUnlockUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("chestImage", _chestImage)("gearDisplay", _gearDisplay)("amountCard", _amountCard)("amountIcon", _amountIcon);
    fields("amountText", _amountText)("nameText", _nameText)("descriptionText", _descriptionText)("rays", _rays);
    fields("gearDescriptionAnimator", _descriptionAnimator);
    fields("rarityParent", _rarityParent)("rarityText", _rarityText);
    fields("skipButton", _skipButton)("collectButton", _collectButton)("bonusButton", _bonusButton);
    fields("moneyIcon", _moneyIcon)("gemIcon", _gemIcon)("chargeSFX", _chargeSound)("openSFX", _openSound)("openCardSFX", _cardSound);
    fields("rewardStepTime", _rewardStepTime)("skipSpeedMultiplier", _skipSpeedMultiplier);
    fields("removeDuration", _removeDuration)("removeEase", _removeEase);
    fields("delayBeforeRewardPop", _delayBeforeRewardPop)("raysDelay", _raysDelay)("fadeInDuration", _fadeInDuration);
    fields("moneyDisplayDuration", _moneyDisplayDuration)("startPosition", _startPosition)("finalPosition", _finalPosition);
    fields("impactParticles", _impactParticles)("gearRarityColorDisplay", _gearRarityColorDisplay)("moneyColorData", _moneyColorData);
    fields("gemColorData", _gemColorData);
}

void GearChestUnlockUI::DescribeActions(Actions& actions) {
    TweenWindow::DescribeActions(actions);
    actions("SkipAnimation", this, &GearChestUnlockUI::SkipAnimation);
    actions("RewardClick", this, &GearChestUnlockUI::RewardClick);
    actions("Collect", this, &GearChestUnlockUI::Collect);
}

// The tabs are optional: without them FlyGearCardToTab returns false and nothing flies. The colour
// display is a plain member, so the services are handed on to it here.
void GearChestUnlockUI::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_ammo)(_chests).Optional(_tabs);
    _gearRarityColorDisplay.Inject(services);
}

const std::string& GearChestUnlockUI::BonusRvPlacement() const { return _bonusButton->RewardLocation(); }

void GearChestUnlockUI::ShowUnlockSequence(const Asset<ChestConfig>& chest, ChestRewards rewards, Callback onCollect, Callback onBonusRv) {
    Enqueue({chest->chestIcon, chest->openIcon, chest->chestName, false, std::move(rewards), std::move(onCollect), std::move(onBonusRv)});
}

void GearChestUnlockUI::ShowUnlockSequence(CurrencyType chestType, ChestRewards rewards, Callback onCollect, Callback onBonusRv) {
    ShowUnlockSequence(_chests->GetChestConfig(chestType), std::move(rewards), std::move(onCollect), std::move(onBonusRv));
}

// Marks the opening as a crate, which leaves out the extra pause before the first clips and keeps
// Collect from flying an item to the gear tab.
void GearChestUnlockUI::ShowUnlockSequence(const AmmoCrateShopConfig& crate, ChestRewards rewards, Callback onCollect, Callback onBonusRv) {
    Enqueue({crate.icon, crate.openIcon, crate.displayName, true, std::move(rewards), std::move(onCollect), std::move(onBonusRv)});
}

void GearChestUnlockUI::Enqueue(Opening opening) {
    if (_busy) {
        _waiting.push_back(std::move(opening));
    } else {
        Open(std::move(opening));
    }
}

void GearChestUnlockUI::Open(Opening opening) {
    // FlyGearCardToTab switches the name and the description off, so they have to come back here.
    _nameText->Object().SetActive(true);
    _descriptionText->Object().SetActive(true);
    _busy = true;
    _crate = opening.crate;
    _onCollect = std::move(opening.onCollect);
    _onBonusRv = std::move(opening.onBonusRv);
    Object().SetActive(true);
    SetActive(true);
    HideCards();
    ShowRarity(std::nullopt);
    _gearRarityColorDisplay.SetRarityColors(GearRarity::Common, true);
    _collectButton->SetActive(false);
    _bonusButton->Object().SetActive(false);
    _skipButton->SetActive(true);
    // Present drives cards that all openings share, so an earlier run must end before the new one
    // starts.
    StopAllRoutines();
    StartRoutine(Present(std::move(opening)));
}

void GearChestUnlockUI::Collect() {
    if (!_busy) return;
    // A video that ends after this point finds no bonus callback, so OnRewardShown leaves the
    // collected chest alone.
    _onBonusRv = nullptr;
    StopAllRoutines();
    SetActive(false, FlyGearCardToTab() ? _removeDuration : 0, false);
    // Taken out of the member first, since the callback may open another chest and Open writes
    // _onCollect.
    Release(std::exchange(_onCollect, nullptr));
}

// Only an item that came out last can fly: clips that follow it hide its card, and this then
// returns false.
bool GearChestUnlockUI::FlyGearCardToTab() {
    SceneObject& card = _gearDisplay->Object();
    if (_crate || !_tabs || !card.IsActiveSelf()) return false;
    const Ref<TabButton> tab = &_tabs->GetTab(TabsManager::GEAR_TAB_INDEX).GetTabButton();
    // The flight moves the same card that later openings use, so HideCards needs this position to
    // put it back.
    _gearCardHome = RectTransform::Of(card).AnchoredPosition();
    // Only the item goes on: what surrounds it leaves at once.
    for (SceneObject* other : {&_nameText->Object(), &_descriptionText->Object(), _rays.Get(), _rarityParent.Get(), _collectButton.Get(),
                               &_bonusButton->Object()})
        other->SetActive(false);
    _flyOut = Tween::Sequence(this)
                  .Insert(0, Tween::Move(card, tab->Object().Position(), _removeDuration).SetEase(_removeEase))
                  .Insert(0, Tween::Scale(card, 1, 0, _removeDuration).SetEase(Ease::InBack))
                  .OnComplete([this, tab] {
                      _gearDisplay->Object().SetActive(false);
                      if (tab) tab->PlayGearCollectAnimation();
                  });
    return true;
}

// With _busy down, an opening made inside `then` passes straight through Enqueue. Say B waits and
// `then` opens A: _busy is up again, and B stays queued until A is collected. If `then` opens
// nothing, B opens now.
void GearChestUnlockUI::Release(Callback then) {
    _busy = false;
    if (then) then();
    if (_busy || _waiting.empty()) return;
    Opening next = std::move(_waiting.front());
    _waiting.pop_front();
    Open(std::move(next));
}

// The order is fixed: money, gems, items, clips, then the buttons. `opening` is taken by value and
// lives in the coroutine's frame, which keeps the `rewards` reference valid across the waits.
Routine GearChestUnlockUI::Present(Opening opening) {
    _nameText->SetText(opening.title);
    _descriptionAnimator.ResetText();
    _chestImage->SetSprite(opening.shut);
    HapticFeedback::Medium();
    PlaySound(_chargeSound);
    _skipped = false;
    const ChestRewards& rewards = opening.rewards;
    const bool money = rewards.Money > 0, gems = rewards.Gems > 0;
    // A chest that holds money takes a little longer to burst open.
    const Tween rattle = Tween::PunchRotation(_chestImage, {0, 0, 10}, money ? ChargeSeconds : ChargeSecondsWithoutMoney);
    co_await rattle;
    // The rattle is not in _pops, so a press during it does not shorten it. With money, the press
    // carries over and hurries the money card; without money, it is dropped.
    if (!money) _skipped = false;
    _chestImage->SetSprite(opening.open);
    PlaySound(_openSound);

    if (money) {
        co_await PresentAmount(Card::Money, _moneyIcon, "Money", "{0}", rewards.Money);
        co_await RemoveAmountCard();
    }
    if (gems) {
        if (money) co_await PrepareNextCard(true);
        co_await PresentAmount(Card::Gems, _gemIcon, "Gems", "{0}", rewards.Gems);
        co_await RemoveAmountCard();
    }
    for (size_t index = 0; index < rewards.Gears.size(); ++index) {
        const GearItem& item = rewards.Gears[index];
        co_await PrepareNextCard(money || gems || index > 0);
        _gearDisplay->SetData(item, false);  // The card itself fades in as it comes out.
        ShowRarity(item->Rarity);
        _gearRarityColorDisplay.SetRarityColors(item->Rarity, false);
        co_await PresentCard(Card::Gear, &_gearDisplay->Object(), item->Config->ElementName(), item->Config->Description());
    }
    const std::vector<AmmoGroup> groups = GroupByType(rewards.AmmoDrops);
    if (!groups.empty() && !opening.crate) {
        _descriptionAnimator.ResetText();
        HideCards();
        co_await Seconds{PauseSeconds};
    }
    for (size_t index = 0; index < groups.size(); ++index) {
        const SpecialAmmoTypeConfig* config = _ammo->GetConfig(groups[index].type);
        // A type without a config is left out of the show only, as its clips are already owned.
        if (!config) continue;
        if (index > 0) {
            _amountCard->SetActive(false);
            co_await Seconds{PauseSeconds};
        }
        co_await PrepareNextCard(true);
        co_await PresentAmount(Card::Ammo, config->icon, config->FullDisplayName(), "x{0}", groups[index].count, config->description);
    }
    _skipButton->SetActive(false);
    // The ways on fade in; a bonus is offered only when a video is ready now.
    for (SceneObject* way : {_collectButton.Get(), _onBonusRv && _bonusButton->IsAdReady() ? &_bonusButton->Object() : nullptr}) {
        if (!way) continue;
        way->SetActive(true);
        if (auto* group = way->GetComponent<CanvasGroup>()) {
            group->SetAlpha(0);
            UITween::Fade(*group, 1, PopSeconds).SetEase(Ease::OutCubic);
        }
    }
}

// Counts clips by type, in the order in which the types first appear: drops of A, B, A give {A, 2}
// and {B, 1}, so two cards, "x2" and "x1".
std::vector<GearChestUnlockUI::AmmoGroup> GearChestUnlockUI::GroupByType(const std::vector<SpecialAmmoType>& drops) {
    std::vector<AmmoGroup> groups;
    for (SpecialAmmoType type : drops) {
        const auto group = std::ranges::find(groups, type, &AmmoGroup::type);
        group == groups.end() ? groups.push_back({type, 1}) : void(++group->count);
    }
    return groups;
}

Routine GearChestUnlockUI::PrepareNextCard(bool chestStarts) {
    HideCards();
    _descriptionAnimator.ResetText();
    if (chestStarts) {
        Tween::CompleteAll(&_chestImage->Object());
        Tween::PunchScale(_chestImage, 0.12f, PopSeconds);
    }
    co_await Seconds{_delayBeforeRewardPop};
}

// Starts the count before the card pops and hands it to PresentCard, which puts it in _pops, so
// that a skip speeds up the number along with the card.
Routine GearChestUnlockUI::PresentAmount(Card kind, Asset<Sprite> icon, std::string name, std::string_view format, int amount,
                                         std::string description) {
    // A count has no rarity; the last item keeps its own on screen until something else follows it. Clips are counted on a plain card.
    ShowRarity(std::nullopt);
    if (kind == Card::Money) _gearRarityColorDisplay.SetRarityColors(_moneyColorData, true);
    if (kind == Card::Gems) _gearRarityColorDisplay.SetRarityColors(_gemColorData, true);
    if (kind == Card::Ammo) _gearRarityColorDisplay.SetRarityColors(GearRarity::Common, true);
    _amountIcon->SetSprite(icon);
    _amountText->SetText(Format(format, 0));
    // The tween keeps its own copy of the format, as it may still run after the coroutine that
    // holds the view is stopped.
    const Tween count = Tween::Value(this, 0, amount, _moneyDisplayDuration, [this, format = std::string(format)](int shown) {
                            _amountText->SetText(Format(format, shown));
                        }).SetEase(Ease::OutCubic);
    co_await PresentCard(kind, _amountCard.Get(), std::move(name), std::move(description), count);
}

Routine GearChestUnlockUI::PresentCard(Card kind, SceneObject* card, std::string name, std::string description, Tween alongside) {
    HideCards();
    _nameText->SetText(name);
    _descriptionAnimator.ResetText();
    _pops = {alongside};
    PopCard(*card);
    // PopCard pushes its scale tween last, so this must be read before the impact and the light
    // join the list; read later, the wait below could be for one of those.
    const Tween pop = _pops.back();
    if (kind == Card::Gear && _impactParticles) {
        _impactParticles->StopAndClear();
        _pops.push_back(Tween::Sequence(this).AppendInterval(ImpactDelay).AppendCallback([this] { _impactParticles->Play(); }));
    }
    if (kind != Card::Gems) {
        _rays->SetActive(true);
        if (auto* light = _rays->GetComponent<CanvasGroup>()) {
            light->SetAlpha(0);
            _pops.push_back(UITween::Fade(*light, 1, RaysFadeSeconds).SetDelay(_raysDelay));
        }
    }
    // A press made before this card came out could not reach its tweens; it is applied now that
    // _pops is complete.
    if (_skipped) SkipAnimation();
    PlaySound(_cardSound);
    if (kind == Card::Gear || kind == Card::Ammo) HapticFeedback::Light();
    co_await pop;
    if (!description.empty()) _descriptionAnimator.ShowText(description);
    // _skipped is read each frame, so a press counts even midway. With the defaults a card stays 2
    // s; skipped from the start, time runs five times as fast and it stays 0.4 s. A press with 1 s
    // left leaves 0.2 s.
    for (float left = _rewardStepTime; left > 0; left -= Time::Delta() * (_skipped ? _skipSpeedMultiplier : 1)) co_await NextFrame{};
    _skipped = false;
}

// The scale tween names its own start, 0, so a card that RemoveAmountCard or the flight to the tab
// shrank to nothing still grows back to full size.
void GearChestUnlockUI::PopCard(SceneObject& card) {
    card.SetActive(true);
    if (_startPosition) card.SetPosition(_startPosition->Position());
    if (auto* group = card.GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        _pops.push_back(UITween::Fade(*group, 1, _fadeInDuration));
    }
    if (_finalPosition) _pops.push_back(Tween::Move(card, _finalPosition->Position(), PopSeconds).SetEase(Ease::OutExpo));
    // Last, as the one that the presentation waits for.
    _pops.push_back(Tween::Scale(card, 0, 1, PopSeconds).SetEase(Ease::OutBack));
}

// The shrink and the pause are not in _pops, so a skip does not shorten them, but a press made
// here carries over to the next card, if one follows.
Routine GearChestUnlockUI::RemoveAmountCard() {
    const Tween shrink = Tween::Scale(_amountCard, 0, RemoveCardSeconds).SetEase(Ease::InBack);
    co_await shrink;
    _amountCard->SetActive(false);
    co_await Seconds{PauseSeconds};
}

void GearChestUnlockUI::SkipAnimation() {
    _skipped = true;
    for (const Tween& tween : _pops) tween.SetSpeed(_skipSpeedMultiplier);
}

void GearChestUnlockUI::ShowRarity(std::optional<GearRarity> rarity) {
    _rarityParent->SetActive(rarity.has_value());
    if (!rarity) return;
    _rarityText->SetText(EnumName(*rarity));
}

// The flight has to be killed before the card is put back, or it would go on moving it. The card's
// shrunken scale is left alone, since PopCard sets it anew.
void GearChestUnlockUI::HideCards() {
    _amountCard->SetActive(false);
    _flyOut.Kill();
    _gearDisplay->Object().SetActive(false);
    if (_gearCardHome) RectTransform::Of(_gearDisplay->Object()).SetAnchoredPosition(*_gearCardHome);
    _rays->SetActive(false);
}

void GearChestUnlockUI::RewardClick() {
    if (!_onBonusRv) return;
    _bonusButton->ShowReward(this, [this](bool rewarded) { OnRewardShown(rewarded); });
}

// The bonus chest takes the place of the collected one, so its own collect goes on with the sequence. Should it not open, the
// chest is collected as usual, so that nothing waits on it for ever.
void GearChestUnlockUI::OnRewardShown(bool rewarded) {
    if (!rewarded || !_onBonusRv) return;
    // Kept aside because a bonus chest overwrites _onCollect in Open. If one opens, this callback
    // is dropped; if not, it goes back for Collect, which does nothing unless _busy is up again.
    Callback onCollect = std::exchange(_onCollect, nullptr);
    _busy = false;
    // Emptied before the call, since Open may assign _onBonusRv while the callback still runs.
    std::exchange(_onBonusRv, nullptr)();
    if (_busy) return;
    _busy = true;
    _onCollect = std::move(onCollect);
    Collect();
}

}  // namespace Kestrane
