#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/menu_queue/MenuAction.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/progression/boosters/BoostersConfig.h"

namespace Kestrane {

class InfoPopup;
class MenuActionQueue;
class RatingHelper;

KESTRANE_ENUM(BoosterButtonState, Locked, Available, Active, Cooldown);

/// Boosters are timed advantages from a chest that opens a few times a cycle and then cools down. One is active at a time, and holds
/// for the whole of every match that starts while it runs. All state is in the store and nothing ticks here, so views poll.
class BoosterController : public Component, public IBoosters {
public:
    Event<> OnStateChanged;  ///< A booster was activated. Timers run out unannounced.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool IsEnabled() const { return _config->isEnabled; }
    bool IsCashEnabled() const { return _config->isCashEnabled; }
    bool IsRvEnabled() const { return _config->isRvEnabled; }
    int UnlockLevel() const { return _config->unlockLevel; }
    int ChestsPerCycle() const { return _config->chestsPerCycle; }
    bool HasUnlimitedChests() const { return ChestsPerCycle() < 0; }
    bool IsUnlocked() const;
    bool IsAvailable() const { return IsEnabled() && IsUnlocked(); }

    /// -1 when unlimited. Asking is what refills a cycle whose cooldown is over.
    int ChestsLeft() const;
    BoosterButtonState ButtonState() const;
    bool CanOpenChest() const { return IsEnabled() && ButtonState() == BoosterButtonState::Available; }
    BoosterType ActiveBooster() const;
    float ActiveRemaining() const;    ///< Seconds.
    float CooldownRemaining() const;  ///< Seconds. It runs alongside the cycle's last booster.
    /// Starts the booster and uses up an opening. The caller takes the payment.
    void Activate(BoosterType type);

    int GetBoosterCost(BoosterType type) const;
    /// Null when the type has none.
    const BoosterDefinition* GetDefinition(BoosterType type) const;
    BoosterInfo GetBoosterInfo(BoosterType type) const { return InfoOf(_config->GetSettings(type)); }
    /// What is on offer, in display order. A downloaded row without a definition is left out.
    std::vector<BoosterInfo> GetBoosterInfos() const;

    bool IsIntroSeen() const;
    void SetIntroSeen(bool seen);
    bool HasIntroToShow() const { return IsAvailable() && !IsIntroSeen(); }
    bool ShouldShowForcedTutorial(bool allowPendingIntro) const;
    /// Calls back when the intro is acknowledged, or at once when there is none to show.
    void TryShowIntroPopup(std::function<void()> onDone);

    BoosterType PickBotBooster(int league) const { return _botConfig ? _botConfig->Pick(league) : BoosterType::None; }
    void SetupBoostersForCurrentMatch(int league) override;
    void ResetBoosters() override { _botBooster = BoosterType::None; }
    int GetExtraBulletCount() const override { return RoundToInt(_config->GetSettings(BoosterType::ExtraBullet).value); }
    float GetDamageMultiplier() const override { return _config->GetSettings(BoosterType::DamageBoost).value; }
    float GetSpeedMultiplier() const override { return _config->GetSettings(BoosterType::SpeedBoost).value; }

private:
    void OnCreate() override;
    void ConsumeChest();
    BoosterInfo InfoOf(const BoosterSettings& settings) const;

    Asset<BoostersConfig> _config;
    Asset<BotBoostersConfig> _botConfig;
    Prefab<InfoPopup> _introPopup;
    Ref<SceneObject> _popupParent;

    Ref<RatingHelper> _ratingHelper;
    Ref<MenuActionQueue> _menuActionQueue;
    std::optional<DelegateMenuAction> _introAction;
    BoosterType _botBooster = BoosterType::None;
};

}  // namespace Kestrane
