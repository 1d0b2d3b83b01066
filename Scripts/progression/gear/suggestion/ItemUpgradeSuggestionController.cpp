/*
 * Picks an equipped item whose next level is cheapest, shows it on a card and sells that level on
 * a tap. The item and its price are kept in `_item` and `_price`, and RefreshSuggestionPrivate is
 * where they are renewed and sent to the view. A tap checks money and level cap, pays, levels the
 * item up, reports it, and then refreshes with animation. Top-up, carousel and weekly missions are
 * optional services, so each use of them is guarded.
 */
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"

#include "Engine/core/Random.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearAnalytics.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionUI.h"
#include "Scripts/progression/ports/IArenaCarousel.h"
#include "Scripts/progression/ports/ITopUp.h"

namespace Kestrane {
namespace {

constexpr std::string_view Placement = "level_up_suggestion";

}  // namespace

void ItemUpgradeSuggestionController::Describe(Fields& fields) {
    fields("config", _config)("view", _view)("upgradeSound", _upgradeSound)("statCounterSound", _statCounterSound);
}

void ItemUpgradeSuggestionController::Inject(Container& services) {
    services(_equipment)(_stats)(_upgrades)(_currencies).Optional(_topUp).Optional(_carousel).Optional(_weeklyMissions);
    Cheats(this, CheatSource::UpgradeSuggestion, "Feature Toggles")
        .Toggle(
            "Suggested Item", [this] { return IsEnabled(); }, [this](bool on) { SetCheatEnabled(on); });
}

void ItemUpgradeSuggestionController::OnFirstFrame() {
    _view->OnActionClick.Subscribe(this, &ItemUpgradeSuggestionController::OnUpgradeButtonClicked);
}

// The cheat can only add: IsEnabled is also true when the configuration allows the card, so
// switching the cheat off doesn't hide it then.
void ItemUpgradeSuggestionController::SetCheatEnabled(bool value) {
    _cheatEnabled = value;
    if (_carousel) _carousel->RefreshItemUpgradeSuggestion();
}

// The unlock level is inclusive: with a setting of 3, the card may show from level 3. Without a
// carousel, no arena lock can hold it back.
bool ItemUpgradeSuggestionController::IsShowable() const {
    return IsEnabled() && LocalStorage::GetLevel() >= _config->battlesUntilUnlock && !(_carousel && _carousel->IsActiveCardLocked());
}

// Gathers every item at the lowest price and picks one at random, so ties don't favour a slot.
// Prices 50, 40, 40, 60 leave the two at 40. Empty slots, items without a config and items that
// fail the level cap check are passed over; if nothing is left, the result is null.
GearItem ItemUpgradeSuggestionController::TrySelectSuggestion() const {
    std::vector<GearItem> cheapest;
    int lowest = 0;
    for (const GearItem& item : _equipment->EquipmentDictionary() | std::views::values) {
        if (!item || !item->Config || !_upgrades->ValidateLevelCap(*item)) continue;
        const int price = _stats->GetLevelUpPrice(*item);
        if (cheapest.empty() || price < lowest) {
            cheapest = {item};
            lowest = price;
        } else if (price == lowest) {
            cheapest.push_back(item);
        }
    }
    return cheapest.empty() ? nullptr : Random::Pick(cheapest);
}

void ItemUpgradeSuggestionController::RefreshSuggestion(bool fireAnalyticsShowEvent, bool repick) {
    RefreshSuggestionPrivate(false, fireAnalyticsShowEvent, repick ? SuggestionMode::TryPickNew : SuggestionMode::KeepCurrent);
}

// Clears the item as well as hiding the card, so HasSuggestion turns false and a late click does
// nothing.
void ItemUpgradeSuggestionController::Forget() {
    _item = nullptr;
    _price = 0;
    _view->SetVisible(false, false);
}

void ItemUpgradeSuggestionController::RefreshSuggestionPrivate(bool animateSwap, bool fireAnalyticsShowEvent, SuggestionMode mode) {
    if (!IsShowable()) {
        // KeepCurrent hides the card but keeps the stored item, which can return once the card is
        // showable again.
        if (mode == SuggestionMode::KeepCurrent) return _view->SetVisible(false, false);
        return Forget();
    }
    const GearItem previous = _item;
    GearItem item;
    int price = 0;
    if (mode == SuggestionMode::KeepCurrent) {
        if (!_item) return _view->SetVisible(false, false);
        item = _item;
        // The stored price is reused here; the other modes ask for a new one.
        price = _price;
    } else if (mode == SuggestionMode::AdvanceCurrent && _item) {
        item = _item;
        price = _stats->GetLevelUpPrice(*item);
    } else if (!(item = TrySelectSuggestion())) {
        return Forget();
    } else {
        price = _stats->GetLevelUpPrice(*item);
    }
    _item = item;
    _price = price;
    const int current = _stats->GetStatValue(*item), next = _stats->GetStatValue(*item, item->CurrentLevel + 1);
    // A first suggestion has no predecessor and doesn't count as a change. Ids are compared too,
    // so another object for the same item isn't treated as a swap.
    const bool changed = previous && previous != item && previous->Id != item->Id;
    _view->SetVisible(true, false);
    if (animateSwap) {
        if (!changed) {
            // The item has already been levelled up by now, so the old values belong to one level
            // below: after going from 4 to 5, stat and price count from those of level 4 to those
            // of level 5.
            const int before = std::max(item->CurrentLevel - 1, 0);
            _view->AnimateStats(_stats->GetStatValue(*item, before), current);
            _view->AnimateCost(_stats->GetLevelUpPrice(*item, before), price);
        }
        _view->PlayUpgradeAnimation(changed, item, previous, current, next, price, changed);
    } else {
        // Resetting comes first, because a count still running would write over the values set
        // next.
        _view->ResetUpgradeAnimation();
        _view->UpdateUi(item, current, next, price, false);
    }
    if (fireAnalyticsShowEvent) {
        QVKAnalyticsHelper::Instance()->LevelUpSuggestion(ToAnalyticsItem(*item, *_stats), price, _currencies->Money() >= price);
    }
}

void ItemUpgradeSuggestionController::OnUpgradeButtonClicked() {
    if (!_item) return;
    const GearItem item = _item;
    // The price is read before LevelUp, after which the same call would give the price of the
    // following level.
    const int price = _stats->GetLevelUpPrice(*item);
    if (_currencies->Money() < price) {
        // Only the shortfall is passed on: a price of 300 with 120 in hand asks for 180.
        if (_topUp) _topUp->ShowTopUpOfferMoney(std::string(Placement), price - _currencies->Money());
        return;
    }
    if (!_upgrades->ValidateLevelCap(*item)) return RefreshSuggestionPrivate(false, false, SuggestionMode::TryPickNew);

    _currencies->Spend(price, std::string(Placement));
    item->LevelUp();
    if (_weeklyMissions) _weeklyMissions->ReportProgress(WeeklyMissionGoalType::LevelUpItem, 1);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-price, "spend", "gear_upgrade", "Money", "home_screen",
                                                                   EnumName(item->Slot()), item->CurrentLevel + 1,
                                                                   item->Config->ElementName());
    QVKAnalyticsHelper::Instance()->ItemAction("upgraded", ToAnalyticsItem(*item, *_stats),
                                               {.upgradePrice = price, .upgradeLocation = std::string(Placement)});
    PlaySound(_upgradeSound);
    PlaySound(_statCounterSound);
    // Checked after the level-up. While the item can still grow it stays on the card, even if
    // another is now cheaper; at the cap a new one is picked.
    const bool belowCap = _upgrades->ValidateLevelCap(*item);
    RefreshSuggestionPrivate(true, true, belowCap ? SuggestionMode::AdvanceCurrent : SuggestionMode::TryPickNew);
}

}  // namespace Kestrane
