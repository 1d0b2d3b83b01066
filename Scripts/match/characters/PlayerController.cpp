/*
 * Connects a `Body` to the player's input, gear and screen effects. Stick events drive the
 * inherited movement, and a bullet that hits reaches the overridden `PlayTakeHit` through
 * `OnBulletHit`. Strength has two sources that write the same health and damage: `SetCurrentStats`
 * reads the gear, while the level-up events apply a single new value as it comes.
 */
#include "Scripts/match/characters/PlayerController.h"

#include "Engine/animation/CameraBrain.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/input/InputManager.h"
#include "Scripts/match/ports/ICharacterUpgrades.h"
#include "Scripts/match/ports/IPlayerEquipment.h"

namespace Kestrane {

void PlayerController::Describe(Fields& fields) {
    Body::Describe(fields);
    fields("cameraShakeSource", cameraShakeSource)("cameraShakeIntencity", cameraShakeIntencity);
    fields("_chromaticAberrationConfig", _chromaticAberrationConfig)("_vignetteConfig", _vignetteConfig);
}

void PlayerController::Inject(Container& services) {
    Body::Inject(services);
    services(_chromaticAberrationController)(_vignetteController).Optional(_upgradeManager).Optional(_equipmentManager);
    services.Optional(_characterUpgrades);
    if (!_characterUpgrades) return;
    _characterUpgrades->OnLevelUp(UpgradeType::Health).Subscribe(this, [this](int, const LevelData& level) {
        // Changes the maximum alone; current health follows at the next `Restart`.
        ApplyHealthStats(level.Value);
    });
    _characterUpgrades->OnLevelUp(UpgradeType::Damage).Subscribe(this, [this](int, const LevelData& level) {
        ApplyDamageStats(level.Value);
    });
}

void PlayerController::OnCreate() {
    Body::OnCreate();
    InputManager& input = Object().Services().Get<InputManager>();
    // `Move` keeps its default `format` here, so the stick's y is mapped from -1..1 to a height.
    input.OnMoved.Subscribe(this, [this](Vec2 stick) { Move(stick); });
    input.OnMoveReleased.Subscribe(this, [this] { MoveRelease(); });
}

void PlayerController::SetCurrentStats() {
    if (!_upgradeManager) return;
    ApplyHealthStats(float(_upgradeManager->PlayerStrength().health));
    if (_upgradeManager->PlayerStrength().damage <= 0) {
        QVKAnalyticsHelper::Instance()->SendEvent("zeroPower");
        if (_equipmentManager) _equipmentManager->MakeSureWeaponEquipped();
    }
    // Read again rather than kept from the check above, since equipping a weapon may have changed
    // it.
    ApplyDamageStats(float(_upgradeManager->PlayerStrength().damage));
}

void PlayerController::PlayTakeHit() {
    Body::PlayTakeHit();
    cameraShakeSource->GenerateImpulse(cameraShakeIntencity);
    _chromaticAberrationController->PlayChromaticAberration(*_chromaticAberrationConfig);
    _vignetteController->PlayVignette(*_vignetteConfig);
}

void PlayerController::ApplyBoosters() { ApplySpeedBooster(MatchInfo::Current().PlayerBooster); }

// Makes the healing in `RestoreHealth` count for the player instead of the bot.
MatchCombatStats& PlayerController::Combat() const { return MatchInfo::Current().PlayerCombat; }

}  // namespace Kestrane
