#pragma once

#include "Scripts/match/characters/Body.h"

namespace Kestrane {

class CameraImpulseSource;
class ChromaticAberrationController;
class ICharacterUpgrades;
class IPlayerEquipment;
class IPlayerStrength;
class VignetteController;
struct ChromaticAberrationConfig;
struct VignetteConfig;

/// The player's body on the bot's turn: moved by the stick, as strong as the gear, and felt on the whole screen when it is hit.
/// Between matches it takes each new level of the character's health and damage upgrades; a match starts again from the gear.
class PlayerController : public Body {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetCurrentStats() override;
    void PlayTakeHit() override;
    void ApplyBoosters();

protected:
    void OnCreate() override;
    MatchCombatStats& Combat() const override;

private:
    Ref<CameraImpulseSource> cameraShakeSource;
    float cameraShakeIntencity = 0.2f;
    Asset<ChromaticAberrationConfig> _chromaticAberrationConfig;
    Asset<VignetteConfig> _vignetteConfig;

    Ref<ChromaticAberrationController> _chromaticAberrationController;
    Ref<VignetteController> _vignetteController;
    Ref<IPlayerStrength> _upgradeManager;
    Ref<IPlayerEquipment> _equipmentManager;
    Ref<ICharacterUpgrades> _characterUpgrades;
};

}  // namespace Kestrane
