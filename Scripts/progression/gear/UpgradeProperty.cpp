/*
 * Looks up level data and moves one upgrade from level to level. Loading, resetting and buying all
 * pass through `SetLevel`, which keeps the level, its data, the stored value and the listeners in
 * step. Loading needs no wallet, but `CanUpgrade` and `LevelUp` do, so `Inject` must come before
 * them.
 */
#include "Scripts/progression/gear/UpgradeProperty.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Container.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr const char* SpendLocation = "upgrade_ui";

}  // namespace

LevelData UpgradeData::GetLevelData(int level) const {
    if (_levelsData.empty()) {
        Log::Error(Format("{0} has no levels", Path()));
        return {};
    }
    // With five levels, 7 gives index 4 and -1 gives index 0. The empty list has to be dealt with
    // first, as it has no valid index.
    return _levelsData[Clamp(level, 0, int(_levelsData.size()) - 1)];
}

void UpgradeProperty::Describe(Fields& fields) {
    fields("upgradeData", _upgradeData)("saveKey", _saveKey)("UpgradeTypeKey", _upgradeTypeKey);
}

void UpgradeProperty::Inject(Container& services) { services(_wallet); }

void UpgradeProperty::LoadLevel() { SetLevel(LocalStorage::GetInt(_saveKey, 0)); }

void UpgradeProperty::SetLevel(int level) {
    // The level itself is not clamped, only its data. The event comes last, so listeners already
    // see the new state.
    _currentLevel = level;
    _currentLevelData = _upgradeData->GetLevelData(level);
    SaveLevel();
    OnLevelUp(_currentLevel, _currentLevelData);
}

void UpgradeProperty::SaveLevel() const { LocalStorage::SetInt(_saveKey, _currentLevel); }

bool UpgradeProperty::CanUpgrade() const { return _wallet->Money() >= _currentLevelData.Price; }

void UpgradeProperty::LevelUp() {
    // Taken now because `SetLevel` replaces the data; the report below pairs this price with the
    // level just reached.
    const int price = _currentLevelData.Price;
    _wallet->Spend(price, SpendLocation);
    SetLevel(_currentLevel + 1);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-price, "spend", "character_upgrade", "Money", SpendLocation,
                                                                   EnumName(_upgradeTypeKey), _currentLevel);
}

}  // namespace Kestrane
