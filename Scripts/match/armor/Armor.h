#pragma once

#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/armor/ChunkAnchor.h"
#include "Scripts/match/weapons/IHitable.h"

namespace Kestrane {

class ChunkShield;

/// A steel plate bolted to a cover. Until it is first hit it stops bullets and blasts, for the chunks it holds too; then it falls off.
class Armor : public ChunkAnchor, public IHitable {
public:
    void Describe(Fields& fields) override;

    void Hit(Vec3 point, Vec3 force) override;
    bool IsShielding() const { return _shielding; }

    /// Takes back whatever values were laid over the renderers below `root`, such as the bot's marking of a cover.
    static void ResetVisionOwnership(SceneObject& root);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ComeLoose();
    void PlayEffects(Vec3 point);
    void Throw(Vec3 point);

    Ref<ParticleSystem> _bulletHitVFX;  ///< Played where it was hit.
    Ref<ParticleSystem> _hitVFX;        ///< Played where it stands.
    Asset<AudioClipExtended> _hitSFX;
    std::vector<Ref<Rigidbody>> _backBolts;
    float _keepShieldedDuration = 0.1f;  ///< Seconds that its chunks outlast it, so that the blast that felled it spares them.

    Ref<Rigidbody> _rigidbody;
    std::vector<Ref<ChunkShield>> _shields;
    bool _shielding = true;
};

/// Marks a chunk as sheltered by a plate.
class ChunkShield : public Component {
public:
    void Bind(Armor& owner) { _armor = &owner; }

    bool IsShielded() const { return _shieldedOverride || (_armor && _armor->IsShielding()); }
    /// Shelters it for that many seconds whatever becomes of the plate, unless this is or gets disabled.
    void KeepShielded(float duration);

private:
    void OnDisable() override { _shieldedOverride = false; }
    Routine Shelter(float duration);

    Ref<Armor> _armor;
    bool _shieldedOverride = false;
};

}  // namespace Kestrane
