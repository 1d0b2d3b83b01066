/*
 * Turns the flight and the events of the Bullet on the same object into visuals and sound.
 * OnCreate subscribes to the bullet, whose launch event restarts the clock and the fly-by state
 * for each flight. LateUpdate then shrinks the model, stretches and fades the tracer and tests the
 * latest stretch of flight against the listener. Impact particles come from the pools that
 * OnCreate sets up, so the pool system has to be injected before it runs.
 */
#include "Scripts/match/weapons/BulletEffects.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/pools/PoolableParticle.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/weapons/Bullet.h"

namespace Kestrane {

void BulletEffects::Describe(Fields& fields) {
    fields("_tracer", _tracer)("_mesh", _mesh)("_fadeDelay", _fadeDelay)("_fadeTime", _fadeTime)("_normalScale", _normalScale);
    fields("bulletTimeTrail", bulletTimeTrail)("bulletTimeLine", bulletTimeLine)("slowMotionSFX", slowMotionSFX);
    fields("hitParticleConfig", hitParticleConfig)("surfaceParticleConfig", surfaceParticleConfig)("lifestealHitVFX", lifestealHitVFX);
    fields("_flyBySFX", _flyBySFX)("_flyByRadius", _flyByRadius);
}

void BulletEffects::Inject(Container& services) { services(_poolSystem); }

void BulletEffects::OnCreate() {
    // Only x is read, as LateUpdate scales the model evenly.
    _baseMeshScale = _mesh->LocalScale().x;
    _baseColor = _tracer->properties.color;
    _poolSystem->InitPool<PoolableParticle>(*hitParticleConfig);
    _poolSystem->InitPool<PoolableParticle>(*surfaceParticleConfig);
    // Puts the slow-motion visuals in their resting state, since the bullet reports only changes.
    ShowSlowed(false);

    _bullet = GetComponent<Bullet>();
    _bullet->OnLaunched.Subscribe(this, [this] {
        _startTime = Time::Now();
        _lastPosition = _bullet->ShotPosition();
        _heardFlyBy = false;
    });
    _bullet->OnSlowedChanged.Subscribe(this, &BulletEffects::ShowSlowed);
    _bullet->OnBodyHit.Subscribe(this,
                                 [this](BodyPartHandler& zone) { Spawn(*hitParticleConfig, zone.GetCollider()->WorldBounds().center); });
    _bullet->OnHit.Subscribe(this, [this](Vec3 point, Collider& collider, bool) { ShowImpact(point, collider); });
}

void BulletEffects::LateUpdate() {
    const float age = Time::Now() - _startTime;
    // With the defaults and a base scale of 1, the model is at 0.75 after 0.25 seconds and at 0.5
    // after 0.5. The tracer then starts to fade and has half its alpha at 0.75.
    _mesh->SetLocalScale(Lerp(_baseMeshScale, _normalScale, age / _fadeDelay));
    _tracer->properties.color = Lerp(_baseColor, _baseColor.WithAlpha(0), (age - _fadeDelay) / _fadeTime);

    const Vec3 way = Object().Position() - _bullet->ShotPosition();
    // The tracer is centred on its origin, so it sits halfway. For a bullet 20 metres out, that is
    // 10 metres along with a z scale of 20.
    _tracer->Object().SetPositionAndRotation(_bullet->ShotPosition() + way * 0.5f, LookRotation(way));
    _tracer->Object().SetLocalScale({1, 1, glm::length(way)});

    HearFlyBy(std::exchange(_lastPosition, Object().Position()), Object().Position());
}

void BulletEffects::HearFlyBy(Vec3 from, Vec3 to) {
    const AudioListener* ears = AudioListener::Current();
    if (_heardFlyBy || _slowed || !_flyBySFX || !ears) return;  // The bullet camera rides along, and has its own sound.
    const Vec3 listener = ears->Object().Position();
    if (glm::distance(listener, _bullet->ShotPosition()) < 2 * _flyByRadius) return;  // The shooter's own shot.
    const Vec3 way = to - from;
    // The share of this frame's stretch at which it comes nearest to the ears; a stretch of no
    // length counts as 0 and avoids a division by zero. Flying 10 metres along z past ears 4
    // metres ahead and 2 to the side gives 0.4, so the closest point is 2 metres away and is
    // heard.
    const float along = glm::dot(way, way) > 0 ? Clamp01(glm::dot(listener - from, way) / glm::dot(way, way)) : 0;
    const Vec3 closest = from + way * along;
    if (glm::distance(closest, listener) > _flyByRadius) return;
    _heardFlyBy = true;
    PlaySound(_flyBySFX, closest);
}

void BulletEffects::ShowSlowed(bool slowed) {
    _slowed = slowed;
    bulletTimeLine->SetActive(slowed);
    if (!slowed) return bulletTimeTrail->Stop();
    bulletTimeTrail->Play();
    PlaySound(slowMotionSFX);
}

void BulletEffects::ShowImpact(Vec3 point, Collider& collider) {
    // A body part already got its particles through OnBodyHit.
    if (!collider.GetComponent<BodyPartHandler>()) Spawn(*surfaceParticleConfig, point);
    if (_bullet->AmmoType() == SpecialAmmoType::Healing && lifestealHitVFX) lifestealHitVFX.Instantiate(point, Quat{});
}

void BulletEffects::Spawn(const PoolConfig& effect, Vec3 position) const {
    _poolSystem->Spawn(Prefab<PoolableParticle>(effect.source.Source())).Object().SetPositionAndRotation(position, Object().Rotation());
}

}  // namespace Kestrane
