/*
 * Answers what each ammo type is, whether it is unlocked and how many clips the player has, and
 * changes that inventory. Types come from the config, progress from the stored level, and counts
 * and the equipped type from _state, which is loaded on creation. Each change here writes _state
 * back at once. Adding clips or equipping then raises OnInventoryChanged, while dismissing a badge
 * or spending a clip does not. Match setup picks the ammo for both sides and then spends the
 * player's clip.
 */
#include "Scripts/progression/ammo/SpecialAmmoController.h"

#include <algorithm>
#include <limits>

#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/progression/ammo/AmmoUnlockPopup.h"
#include "Scripts/progression/ports/ILoadoutTutorials.h"

namespace Kestrane {

void SpecialAmmoController::Describe(Fields& fields) {
    fields("config", config)("botSpecialAmmoConfig", botSpecialAmmoConfig);
    fields("popupParent", popupParent)("introPopup", introPopup)("unlockPopup", unlockPopup);
}

void SpecialAmmoController::Inject(Container& services) { services(_menuActionQueue).Optional(_tutorials); }

void SpecialAmmoController::OnCreate() {
    _state = AmmoInventory::Load();
    RegisterMenuActions();
}

std::string SpecialAmmoController::FormatCount(int count) { return count < 0 ? "∞" : Format("x{0}", count); }

std::string SpecialAmmoController::FormatLockedBattles(int toUnlock) {
    // With 3 battles played and 5 needed, this reads 3/5 above BATTLES, with the 3 colored.
    return Format("<color=#E0FE55>{0}</color>/{1}\nBATTLES", LocalStorage::GetLevel(), toUnlock);
}

// The pointer leads into the config's own vector, so it must not be kept across changes to that
// vector. Null means the type has no record, which callers have to handle.
const SpecialAmmoTypeConfig* SpecialAmmoController::GetConfig(SpecialAmmoType type) const {
    const auto found = std::ranges::find(Types(), type, &SpecialAmmoTypeConfig::type);
    return found != Types().end() ? &*found : nullptr;
}

int SpecialAmmoController::GetAmmoPerTurn(SpecialAmmoType type) const {
    const auto* record = GetConfig(type);
    return record ? record->bulletPerTurn : 1;
}

Asset<Sprite> SpecialAmmoController::GetAmmoSprite(SpecialAmmoType type) const {
    const auto* record = GetConfig(type);
    return record ? record->ammoSprite : Asset<Sprite>();
}

Asset<Sprite> SpecialAmmoController::GetAmmoIcon(SpecialAmmoType type) const {
    const auto* record = GetConfig(type);
    return record ? record->icon : Asset<Sprite>();
}

int SpecialAmmoController::GetFreeClipsOnUnlock(SpecialAmmoType type) const {
    const auto* record = GetConfig(type);
    return record ? record->freeClipsOnUnlock : 0;
}

Asset<AmmoCrateShopConfig> SpecialAmmoController::GetCrateConfig(std::string_view crateType) const {
    for (const Asset<AmmoCrateShopConfig>& crate : config->ammoCrates) {
        if (crate && crate->crateType == crateType) return crate;
    }
    return nullptr;
}

bool SpecialAmmoController::IsUnlocked(SpecialAmmoType type) const {
    // Answered before the lookup, so ordinary ammo is available even if the config has no record
    // for it.
    if (type == SpecialAmmoType::Default) return true;
    const auto* record = GetConfig(type);
    return record && record->IsObtainable() && LocalStorage::GetLevel() >= record->unlockBattle;
}

bool SpecialAmmoController::IsNewlyUnlocked(SpecialAmmoType type) const {
    const auto* record = GetConfig(type);
    // Equality makes this true for one level only: with unlockBattle 5 it holds at level 5 and no
    // longer at 6.
    return record && record->IsObtainable() && LocalStorage::GetLevel() == record->unlockBattle;
}

int SpecialAmmoController::GetEarliestUnlockLevel() const {
    // Stays at the maximum when nothing is obtainable, which keeps IsMinUnlockLevelReached false
    // for real levels.
    int earliest = std::numeric_limits<int>::max();
    for (const SpecialAmmoTypeConfig& record : Types()) {
        if (record.IsObtainable()) earliest = std::min(earliest, record.unlockBattle);
    }
    return earliest;
}

bool SpecialAmmoController::IsMinUnlockLevelReached() const { return LocalStorage::GetLevel() >= GetEarliestUnlockLevel(); }

std::optional<std::string> SpecialAmmoController::TryFormatMinUnlockLevel() const {
    if (IsMinUnlockLevelReached()) return std::nullopt;
    return FormatLockedBattles(GetEarliestUnlockLevel());
}

std::vector<SpecialAmmoType> SpecialAmmoController::UnlockedSpecialTypes() const {
    std::vector<SpecialAmmoType> unlocked;
    for (const SpecialAmmoTypeConfig& record : Types()) {
        // IsUnlocked alone would let `Default` through. IsObtainable keeps it out of the random
        // picks.
        if (record.IsObtainable() && IsUnlocked(record.type)) unlocked.push_back(record.type);
    }
    return unlocked;
}

SpecialAmmoType SpecialAmmoController::GetRandomUnlockedType() const {
    const std::vector<SpecialAmmoType> unlocked = UnlockedSpecialTypes();
    return unlocked.empty() ? SpecialAmmoType::Default : Random::Pick(unlocked);
}

// The order of the checks sets the precedence: a locked type is Locked even if equipped, and an
// equipped one is never New, even with its badge not dismissed.
SpecialAmmoStatus SpecialAmmoController::GetAmmoStatus(SpecialAmmoType type) const {
    if (!IsUnlocked(type)) return SpecialAmmoStatus::Locked;
    if (type == _state.equippedType) return SpecialAmmoStatus::Equipped;
    const bool noticed = type == SpecialAmmoType::Default || _state.Read(type).notificationDismissed;
    return noticed ? SpecialAmmoStatus::Unlocked : SpecialAmmoStatus::New;
}

std::vector<AmmoStock> SpecialAmmoController::Stocks() const {
    std::vector<AmmoStock> stocks;
    for (const SpecialAmmoTypeConfig& record : Types()) stocks.push_back({record.type, GetCount(record.type), GetAmmoStatus(record.type)});
    return stocks;
}

std::vector<AmmoStock> SpecialAmmoController::GetInventorySortedByUnlock() const {
    std::vector<AmmoStock> stocks = Stocks();
    std::ranges::stable_sort(stocks, {}, [this](const AmmoStock& stock) {
        // Not null, because the stocks were built from the same records that GetConfig searches.
        const SpecialAmmoTypeConfig& record = *GetConfig(stock.type);
        // False sorts before true, so obtainable types come first, by battle number. The stable
        // sort keeps config order for equal keys.
        return std::pair(record.isComingSoon, record.unlockBattle);
    });
    return stocks;
}

std::vector<AmmoStock> SpecialAmmoController::GetInventorySortedByPriority() const {
    std::vector<AmmoStock> stocks = Stocks();
    // The descending order puts true first, so an equipped type with 2 clips still precedes
    // another with 9. Equal keys keep config order.
    std::ranges::stable_sort(stocks, std::greater(), [this](const AmmoStock& stock) {
        return std::tuple(stock.type == SpecialAmmoType::Default, stock.type == _state.equippedType, stock.count);
    });
    return stocks;
}

void SpecialAmmoController::AddClips(SpecialAmmoType type, int count, std::string_view source, std::string_view location,
                                     std::string_view sourceType, const std::optional<Acquisition>& acquisition) {
    // Adding as double avoids int overflow before the sum is brought back into range.
    const int total = SaturateToInt(double(GetCount(type)) + count);
    _state.GetOrCreate(type).count = total;
    _state.Save();
    // Raised after the count is stored and saved, so listeners that read it back see the new
    // total.
    OnInventoryChanged();

    const std::string name = EnumName(type);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransaction(source, count, total, name);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(count, "earn", source, name, location, sourceType, 0, name, acquisition);
}

void SpecialAmmoController::EquipAmmo(SpecialAmmoType type) {
    // Choosing the equipped type again neither saves nor notifies.
    if (type == _state.equippedType) return;
    _state.equippedType = type;
    _state.Save();
    OnInventoryChanged();
}

void SpecialAmmoController::DismissNotification(SpecialAmmoType type) {
    // Skips a needless save on repeated calls. A type with no entry reads as not dismissed and
    // gets one below.
    if (type == SpecialAmmoType::Default || _state.Read(type).notificationDismissed) return;
    _state.GetOrCreate(type).notificationDismissed = true;
    _state.Save();
}

// When the feature is off, this returns before touching the match info or the inventory.
void SpecialAmmoController::SetupAmmoForCurrentMatch(int league) {
    if (!IsEnabled()) return;
    MatchInfo& match = MatchInfo::Current();
    match.BotAmmoType = PickBotAmmo(league);
    // Decided before the clip is spent. With 1 clip left the match still gets the special type and
    // the count drops to 0; the next match then falls back to `Default`, though the type stays
    // equipped.
    match.PlayerAmmoType = IsOutOfAmmo(_state.equippedType) ? SpecialAmmoType::Default : _state.equippedType;
    ConsumeEquippedClip(match.PlayerAmmoType);
}

SpecialAmmoType SpecialAmmoController::PickBotAmmo(int league) const {
    const BotSpecialAmmoArenaEntry* entry = botSpecialAmmoConfig ? botSpecialAmmoConfig->GetEntry(league) : nullptr;
    // With a chance of 0.3, a roll of 0.25 goes on to pick a type and one of 0.7 gives ordinary
    // ammo. The pick can still be `Default` when the player has unlocked nothing.
    if (!entry || Random::Value() > entry->ammoChanceGlobal) return SpecialAmmoType::Default;
    return GetRandomUnlockedType();
}

void SpecialAmmoController::ConsumeEquippedClip(SpecialAmmoType type) {
    // Also covers `Default`, whose count is -1, so ordinary ammo is never counted down or
    // reported.
    if (GetCount(type) <= 0) return;
    // The entry exists already, since a count above zero can only have come from one. `left` is
    // the count after spending, as analytics receives it.
    const int left = --_state.GetOrCreate(type).count;
    _state.Save();

    const std::string name = EnumName(type);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransaction("ammo_consumed", -1, left, name);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-1, "spend", "ammo_consumed", name, "match", "special_ammo", 0, name);
}

}  // namespace Kestrane
