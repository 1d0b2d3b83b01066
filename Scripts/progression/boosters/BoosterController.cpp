/*
 * Derives everything about boosters from one chest counter, one type and two timers in
 * `LocalStorage`. `Activate` writes the type and its timer, then uses up an opening, which may
 * start the cooldown. `ChestsLeft` is the centre of the reading side: button state, cooldown and
 * tutorial checks all go through it, and it may write a refill while answering.
 */
#include "Scripts/progression/boosters/BoosterController.h"

#include <algorithm>

#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/rating/RatingHelper.h"

namespace Kestrane {
namespace {

// These keys name saved values, so renaming one loses what players have stored under it.
constexpr std::string_view ChestsLeftKey = "booster_chests_left";
constexpr std::string_view ActiveTypeKey = "booster_active_type";
constexpr std::string_view ActiveTimerKey = "booster_active";
constexpr std::string_view CooldownTimerKey = "booster_cooldown";
constexpr std::string_view IntroSeenKey = "booster_intro_seen";
constexpr int PriceStep = 50;

}  // namespace

void BoosterController::Describe(Fields& fields) {
    fields("_config", _config)("_botConfig", _botConfig)("_introPopup", _introPopup)("_popupParent", _popupParent);
}

void BoosterController::Inject(Container& services) { services(_ratingHelper)(_menuActionQueue); }

void BoosterController::OnCreate() {
    _introAction.emplace(
        MenuActionId::BoosterTutorial, [this](MenuContext) { return HasIntroToShow(); },
        [this](MenuContext, MenuActionDone done) { TryShowIntroPopup([done] { done(MenuActionOutcome::Continue); }); });
    // The queue receives the address of the action held in `_introAction`, so that member must not
    // be reset or filled again while registered.
    _menuActionQueue->Register(&*_introAction);
}

bool BoosterController::IsUnlocked() const { return LocalStorage::GetLevel() >= UnlockLevel(); }

int BoosterController::ChestsLeft() const {
    // Has to come first: a negative limit would give `std::clamp` an upper bound below its lower
    // one.
    if (HasUnlimitedChests()) return -1;
    // With nothing stored the cycle is full. The clamp also fits an old count to a changed limit,
    // so 5 stored under a limit of 3 reads as 3.
    const int left = std::clamp(LocalStorage::GetInt(ChestsLeftKey, ChestsPerCycle()), 0, ChestsPerCycle());
    // With 0 left and 100 seconds of cooldown the answer is 0; once the timer is at 0, the full
    // count is stored and returned.
    if (left > 0 || LocalStorage::GetTimer(CooldownTimerKey) > 0) return left;
    LocalStorage::SetInt(ChestsLeftKey, ChestsPerCycle());
    return ChestsPerCycle();
}

BoosterButtonState BoosterController::ButtonState() const {
    if (!IsUnlocked()) return BoosterButtonState::Locked;
    // Tested before the chests because the last booster of a cycle overlaps the cooldown, and the
    // running booster is what should show.
    if (ActiveRemaining() > 0) return BoosterButtonState::Active;
    // Compared with 0 rather than tested as positive, because -1 stands for unlimited.
    return ChestsLeft() != 0 ? BoosterButtonState::Available : BoosterButtonState::Cooldown;
}

BoosterType BoosterController::ActiveBooster() const {
    // The stored type is not cleared when time runs out, so the timer decides whether it still
    // counts.
    return ActiveRemaining() > 0 ? BoosterType(LocalStorage::GetInt(ActiveTypeKey)) : BoosterType::None;
}

float BoosterController::ActiveRemaining() const { return LocalStorage::GetTimer(ActiveTimerKey); }

float BoosterController::CooldownRemaining() const { return ChestsLeft() != 0 ? 0 : LocalStorage::GetTimer(CooldownTimerKey); }

void BoosterController::Activate(BoosterType type) {
    LocalStorage::SetInt(ActiveTypeKey, int(type));
    LocalStorage::SetTimer(ActiveTimerKey, float(_config->GetSettings(type).activeDuration));
    ConsumeChest();
    // Raised last, so listeners that read the state back find type, timer and chest count already
    // updated.
    OnStateChanged();
}

void BoosterController::ConsumeChest() {
    if (HasUnlimitedChests()) return;
    // Expects an opening to be left, which callers check through `CanOpenChest`. Going from 3 to 2
    // only stores the count; going from 1 to 0 starts the cooldown, 43200 seconds or 12 hours by
    // default.
    const int left = ChestsLeft() - 1;
    LocalStorage::SetInt(ChestsLeftKey, left);
    if (left > 0) return;

    if (_config->chestCooldown < 0) {
        LocalStorage::SetInt(ChestsLeftKey, ChestsPerCycle());
    } else {
        LocalStorage::SetTimer(CooldownTimerKey, float(_config->chestCooldown));
    }
}

int BoosterController::GetBoosterCost(BoosterType type) const {
    return _ratingHelper->GetMoneyReward(_config->GetSettings(type).cashCost, PriceStep);
}

// The pointer leads into the config's own list, so it holds only as long as that list is
// unchanged.
const BoosterDefinition* BoosterController::GetDefinition(BoosterType type) const {
    const auto found = std::ranges::find(_config->definitions, type, &BoosterDefinition::type);
    return found != _config->definitions.end() ? &*found : nullptr;
}

BoosterInfo BoosterController::InfoOf(const BoosterSettings& settings) const {
    BoosterInfo info{.EffectValue = settings.DisplayValue(), .Duration = settings.activeDuration};
    if (const BoosterDefinition* definition = GetDefinition(settings.type)) info.Definition = *definition;
    return info;
}

std::vector<BoosterInfo> BoosterController::GetBoosterInfos() const {
    std::vector<BoosterInfo> infos;
    for (const BoosterSettings& row : _config->boosters) {
        // This filter is what lets the offers and buttons use `Definition` without testing it.
        if (GetDefinition(row.type)) infos.push_back(InfoOf(row));
    }
    return infos;
}

bool BoosterController::IsIntroSeen() const { return LocalStorage::GetBool(IntroSeenKey); }

void BoosterController::SetIntroSeen(bool seen) { LocalStorage::SetBool(IntroSeenKey, seen); }

bool BoosterController::ShouldShowForcedTutorial(bool allowPendingIntro) const {
    return _config->forcedTutorialEnabled && (IsIntroSeen() || allowPendingIntro) && CanOpenChest();
}

void BoosterController::TryShowIntroPopup(std::function<void()> onDone) {
    if (!HasIntroToShow()) return onDone();
    _introPopup.Instantiate(_popupParent.Get()).OnPlay.Subscribe(this, [this, onDone] {
        // Set before calling back, so whatever `onDone` triggers already sees the intro as done.
        SetIntroSeen(true);
        onDone();
    });
}

void BoosterController::SetupBoostersForCurrentMatch(int league) {
    // While boosters are off or locked nothing is written to `MatchInfo`, for the player or for
    // the bot.
    if (!IsAvailable()) return;
    _botBooster = PickBotBooster(league);
    MatchInfo::Current().PlayerBooster = ActiveBooster();
    MatchInfo::Current().BotBooster = _botBooster;
}

}  // namespace Kestrane
