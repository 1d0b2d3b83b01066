#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/menu_queue/MenuAction.h"
#include "Scripts/foundation/types/Acquisition.h"
#include "Scripts/progression/ammo/AmmoInventory.h"
#include "Scripts/progression/ammo/SpecialAmmoConfig.h"

namespace Kestrane {

class AmmoUnlockPopup;
class ILoadoutTutorials;
class InfoPopup;
class MenuActionQueue;

/// `New` is unlocked with its badge not yet dismissed.
KESTRANE_ENUM(SpecialAmmoStatus, Locked, New, Unlocked, Equipped);

/// One type as a list shows it.
struct AmmoStock {
    SpecialAmmoType type;
    int count;  ///< Clips, or -1 for no limit.
    SpecialAmmoStatus status;
};

/// The player's clips of special ammunition. Types unlock by battles played; one is equipped, and a clip of it is spent when a match
/// is set up, whether or not it is fired. The bot draws from the types that the player has unlocked.
class SpecialAmmoController : public Component, public ISpecialAmmo {
public:
    Event<> OnInventoryChanged;  ///< Clips were added, or another type was equipped.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// "x3", or the infinity sign for a negative count.
    static std::string FormatCount(int count);
    /// Battles played over battles needed, on two lines.
    static std::string FormatLockedBattles(int toUnlock);

    bool IsEnabled() const { return config->isEnabled; }
    bool IsForcedTutorialEnabled() const { return config->showForcedTutorial; }
    void SetFeatureEnabled(bool value) { config->isEnabled = value; }                  ///< Until the game ends.
    void SetForcedTutorialEnabled(bool value) { config->showForcedTutorial = value; }  ///< Until the game ends.

    // Types

    const SpecialAmmoTypeConfig* GetConfig(SpecialAmmoType type) const override;
    int GetAmmoPerTurn(SpecialAmmoType type) const override;
    Asset<Sprite> GetAmmoSprite(SpecialAmmoType type) const override;
    Asset<Sprite> GetAmmoIcon(SpecialAmmoType type) const;
    int GetFreeClipsOnUnlock(SpecialAmmoType type) const;
    /// The crate that offers call by that name, compared exactly; empty when there is none.
    Asset<AmmoCrateShopConfig> GetCrateConfig(std::string_view crateType) const;

    bool IsUnlocked(SpecialAmmoType type) const;
    /// Unlocked by the very last battle.
    bool IsNewlyUnlocked(SpecialAmmoType type) const;
    /// The largest int when no type can be unlocked.
    int GetEarliestUnlockLevel() const;
    bool IsMinUnlockLevelReached() const;
    /// The text of a locked button; nothing once a type is unlocked.
    std::optional<std::string> TryFormatMinUnlockLevel() const;
    /// `Default` while no special type is unlocked.
    SpecialAmmoType GetRandomUnlockedType() const;

    // The inventory

    int GetCount(SpecialAmmoType type) const { return type == SpecialAmmoType::Default ? -1 : _state.Read(type).count; }
    std::string GetFormattedCount(SpecialAmmoType type) const { return FormatCount(GetCount(type)); }
    bool IsOutOfAmmo(SpecialAmmoType type) const { return GetCount(type) == 0; }
    SpecialAmmoType GetEquippedAmmo() const { return _state.equippedType; }
    SpecialAmmoStatus GetAmmoStatus(SpecialAmmoType type) const;
    /// What is coming soon is last.
    std::vector<AmmoStock> GetInventorySortedByUnlock() const;
    /// `Default`, the equipped type, then the fullest first.
    std::vector<AmmoStock> GetInventorySortedByPriority() const;

    /// The texts and the acquisition are for analytics.
    void AddClips(SpecialAmmoType type, int count, std::string_view source, std::string_view location, std::string_view sourceType,
                  const std::optional<Acquisition>& acquisition = {});
    /// A type without clips may be equipped; the match then uses ordinary rounds.
    void EquipAmmo(SpecialAmmoType type);
    void DismissNotification(SpecialAmmoType type);
    void SetupAmmoForCurrentMatch(int league) override;

    // Introductions: SpecialAmmoUnlocks.cpp

    bool HasIntroToShow() const { return IsEnabled() && IsMinUnlockLevelReached() && !_state.introSeen; }
    bool HasUnlockPopupsToShow() const;
    bool HasFirstUnlockToShow() const;
    bool ShouldShowForcedTutorial(bool allowPendingIntro) const;
    /// The intro, the newest unlock and the equip tutorial, as far as each is due. Unlocks that were passed unseen are granted silently.
    void TryShowPopups(std::function<void()> onDone);

private:
    void OnCreate() override;
    const std::vector<SpecialAmmoTypeConfig>& Types() const { return config->ammoTypesConfig->ammoTypes; }
    std::vector<SpecialAmmoType> UnlockedSpecialTypes() const;
    std::vector<AmmoStock> Stocks() const;
    SpecialAmmoType PickBotAmmo(int league) const;
    void ConsumeEquippedClip(SpecialAmmoType type);

    void RegisterMenuActions();
    std::vector<SpecialAmmoType> GetAmmoToUnlock() const;
    void ShowUnlockPopup(std::function<void()> onDone);
    void MarkAmmoUnlockPopupSeen(SpecialAmmoType type);

    Asset<SpecialAmmoConfig> config;
    Asset<BotSpecialAmmoConfig> botSpecialAmmoConfig;
    Ref<SceneObject> popupParent;
    Prefab<InfoPopup> introPopup;
    Prefab<AmmoUnlockPopup> unlockPopup;

    Ref<MenuActionQueue> _menuActionQueue;
    Ref<ILoadoutTutorials> _tutorials;
    std::optional<DelegateMenuAction> _firstUnlockAction, _unlockAction;
    AmmoInventory _state;
};

}  // namespace Kestrane
