#pragma once

#include "Engine/scene/Template.h"

namespace Kestrane {

class AudioClipExtended;
class BodyPartHandler;
class Bullet;
class Collider;
class ParticleSystem;
class PoolSystem;
class Renderer;
struct PoolConfig;

/// Everything that is seen and heard of the `Bullet` beside it: its tracer, its slow-motion wake and its impacts.
class BulletEffects : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    void ShowSlowed(bool slowed);
    /// Plays the whizz where the bullet passes closest, once a flight, when that is near the ears but far from the muzzle.
    void HearFlyBy(Vec3 from, Vec3 to);
    void ShowImpact(Vec3 point, Collider& collider);
    void Spawn(const PoolConfig& effect, Vec3 position) const;

    Ref<Renderer> _tracer;  ///< One metre long, along z and centred; stretched from the muzzle to the bullet.
    Ref<SceneObject> _mesh;
    float _fadeDelay = 0.5f;    ///< Seconds before the tracer fades, in which the model shrinks.
    float _fadeTime = 0.5f;     ///< Seconds.
    float _normalScale = 0.5f;  ///< Of the model, once it has shrunk.
    Ref<ParticleSystem> bulletTimeTrail;
    Ref<SceneObject> bulletTimeLine;
    Asset<PoolConfig> hitParticleConfig;      ///< On a body.
    Asset<PoolConfig> surfaceParticleConfig;  ///< On anything else.
    Prefab<> lifestealHitVFX;                 ///< Destroys itself.
    Asset<AudioClipExtended> slowMotionSFX;
    Asset<AudioClipExtended> _flyBySFX;
    float _flyByRadius = 2.5f;  ///< Metres from the ears, which are often the camera behind the hiding player.

    Ref<Bullet> _bullet;
    Ref<PoolSystem> _poolSystem;
    float _baseMeshScale = 1;
    Color _baseColor;
    float _startTime = 0;
    Vec3 _lastPosition{0};
    bool _heardFlyBy = false;
    bool _slowed = false;
};

}  // namespace Kestrane
