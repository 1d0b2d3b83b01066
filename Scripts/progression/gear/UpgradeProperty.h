#pragma once

#include <vector>

#include "Engine/core/Event.h"
#include "Engine/scene/Assets.h"
#include "Scripts/foundation/types/UpgradeTypes.h"
#include "Scripts/progression/skins/IWallet.h"

namespace Kestrane {

class Container;

/// The levels of one character upgrade, from the first.
class UpgradeData : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("levelsData", _levelsData); }

    /// A level past either end of the list gets the nearest one. The list must not be empty: an empty one logs an error and gives
    /// a level that is worth nothing and costs nothing.
    LevelData GetLevelData(int level) const;
    void SetLevelData(std::vector<LevelData> levels) { _levelsData = std::move(levels); }

private:
    std::vector<LevelData> _levelsData;
};

/// One character upgrade of `UpgradeManager`: its level, stored under `saveKey`, and the money that the next one costs.
class UpgradeProperty {
public:
    Event<int, LevelData> OnLevelUp;  ///< With the new level and its data, on every `SetLevel`.

    void Describe(Fields& fields);
    void Inject(Container& services);

    UpgradeType UpgradeTypeKey() const { return _upgradeTypeKey; }
    int CurrentLevel() const { return _currentLevel; }
    const LevelData& CurrentLevelData() const { return _currentLevelData; }

    void Init() { LoadLevel(); }
    /// Takes the stored level, 0 when none is stored.
    void LoadLevel();
    /// Stores the level and raises `OnLevelUp`. Its data is the nearest level's in the list when it is past either end.
    void SetLevel(int level);
    void SaveLevel() const;
    /// Whether the money covers the present level's price.
    bool CanUpgrade() const;
    /// Pays the present level's price and goes on to the next level. It does not check the money: `CanUpgrade` does.
    void LevelUp();
    void ResetLevel() { SetLevel(0); }
    /// Replaces the levels of the upgrade's data, for everything that shares it.
    void SetLevelData(std::vector<LevelData> levels) { _upgradeData->SetLevelData(std::move(levels)); }

private:
    Asset<UpgradeData> _upgradeData;
    std::string _saveKey = "{0}UpgradeKey";  ///< Used as it is: each upgrade must be given a key of its own.
    UpgradeType _upgradeTypeKey = UpgradeType::Health;

    Ref<IWallet> _wallet;
    int _currentLevel = 0;
    LevelData _currentLevelData;
};

}  // namespace Kestrane
