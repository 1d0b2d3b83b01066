#pragma once

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/ports/HomePages.h"
#include "Scripts/foundation/remote/RemoteValues.h"
#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

class CurrenciesManager;
class EquipmentManager;
class GearStatManager;
class GearUpgradeController;
class IArenaCarousel;
class ITopUp;
class IWeeklyMissionProgress;
class ItemUpgradeSuggestionUI;

struct LevelUpSuggestionRules {
    bool isEnabled = true;
    int battlesUntilUnlock = 0;  ///< Battles played before the card shows.

    void Describe(Fields& fields) { fields("isEnabled", isEnabled)("battlesUntilUnlock", battlesUntilUnlock); }
};

class LevelUpSuggestionConfig : public RemoteValues<LevelUpSuggestionRules> {};

/// Suggests the cheapest level-up among the equipped items on the home page, and buys it in one tap. The suggestion is kept in
/// memory only: it is chosen again when the home page comes into view or the player returns from a match.
class ItemUpgradeSuggestionController : public Component, public IUpgradeSuggestion {
public:
    /// Choose again; show what is stored; keep the item and take its new price.
    enum class SuggestionMode { TryPickNew, KeepCurrent, AdvanceCurrent };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool IsEnabled() const { return _cheatEnabled || _config->isEnabled; }
    bool HasSuggestion() const { return bool(_item); }
    const GearItem& Suggestion() const { return _item; }
    ItemUpgradeSuggestionUI& View() const { return *_view; }

    /// Without animation; `repick` chooses again, otherwise the suggestion stays as it is.
    void RefreshSuggestion(bool fireAnalyticsShowEvent, bool repick);
    void RefreshForHomeTab() override { RefreshSuggestion(true, true); }
    /// For developers: shows the card whatever the configuration says.
    void SetCheatEnabled(bool value);
    void OnUpgradeButtonClicked();

private:
    void OnFirstFrame() override;
    bool IsShowable() const;
    GearItem TrySelectSuggestion() const;
    void RefreshSuggestionPrivate(bool animateSwap, bool fireAnalyticsShowEvent, SuggestionMode mode);
    void Forget();

    Asset<LevelUpSuggestionConfig> _config;
    Ref<ItemUpgradeSuggestionUI> _view;
    Asset<AudioClipExtended> _upgradeSound, _statCounterSound;

    Ref<EquipmentManager> _equipment;
    Ref<GearStatManager> _stats;
    Ref<GearUpgradeController> _upgrades;
    Ref<CurrenciesManager> _currencies;
    Ref<ITopUp> _topUp;
    Ref<IArenaCarousel> _carousel;
    Ref<IWeeklyMissionProgress> _weeklyMissions;

    GearItem _item;
    int _price = 0;
    bool _cheatEnabled = false;
};

}  // namespace Kestrane
