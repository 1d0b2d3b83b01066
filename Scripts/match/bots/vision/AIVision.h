#pragma once

#include <span>

#include "Scripts/match/bots/BotContext.h"
#include "Scripts/match/bots/vision/BotVisionCamera.h"

namespace Kestrane {

class LaserSight;
class Rigidbody;

/// Decides whether a bot sees a body by counting its pixels in a picture, and turns the bot's rifle and laser to what it aims at:
/// a part of the body while that is tracked, otherwise the point given to `SetTargetPosition`.
class AIVision {
public:
    static constexpr int LitPixelCutoff = 1;
    static constexpr int StrictPixelThreshold = 1;
    static constexpr int ForgivingPixelThreshold = 6;

    Event<> OnTargetSeen;
    Event<> OnTargetLost;

    explicit AIVision(const BotContext& bot) : _bot(bot) {}
    void Describe(Fields& fields);

    void SetCamera(BotVisionCamera& camera) { _camera = &camera; }
    void SetTarget(Body& body);
    void SetProjectileSpeed(float speed) { _projectileSpeed = std::max(speed, 0.0f); }
    /// Shows or hides the laser.
    void SetActive(bool value);
    /// Also drops the answers that are still on their way.
    void Restart();

    /// Looks once. On a later frame it raises seen or lost if that has changed, then calls back.
    void UpdateVision(std::function<void(bool)> callback = nullptr);
    /// Looks once, at `aimAt` or else at the target, and waits for the answer; there is none when the read-back fails.
    Routine CanSeeTarget(std::function<void(bool)> callback, const SceneObject* aimAt, bool forgiving);
    bool SeeTarget() const { return _seeTarget; }
    int ConfiguredPixelThreshold() const;
    Vec3 Origin() const { return Eye().Object().Position(); }
    /// The threshold is clamped to between 1 and the number of pixels.
    static bool HasLitPixels(std::span<const uint8_t> pixels, int threshold);

    /// Call every frame, after animation.
    void UpdateLaser();
    /// Whether the laser has caught up with the aim.
    bool OnTarget() const { return _onTarget; }
    /// Aims at `offset` from a target that may move, or at `offset` itself without one.
    void SetTargetPosition(SceneObject* target, Vec3 offset);
    void ClearTargetPosition();
    bool HasManualTarget() const { return _hasManualTarget; }
    Vec3 ManualTargetPosition() const { return _targetOffset + (_targetTransform ? _targetTransform->Position() : Vec3(0)); }
    void ChangeTargetBodyPart();
    /// A random part, not the tracked one.
    SceneObject& GetTargetBodyPart() const;
    void Recoil() { _recoilTime = Time::Now(); }

private:
    BotVisionCamera& Eye() const;
    bool OnCompleteReadback(const Readback::Pixels& pixels, int threshold);
    void OnTargetSee();
    void OnTargetLeave();
    void SetLaserSpeed(float speed);
    Vec3 ComputeAimPoint(Vec3 origin) const;
    void AimAt(Vec3 point);

    const BotContext& _bot;
    Ref<BotVisionCamera> _camera;
    Ref<LaserSight> _laserSight;
    Ref<SceneObject> _lookTransform;  ///< Turned to the aim. Its first child may sway, and carries the rifle.
    float _recoil = 0;                ///< Degrees of pitch at the moment of a shot; negative kicks upwards.
    float _recoilDuration = 0.5f;     ///< Seconds.

    std::optional<Tracked> _looks{std::in_place};  ///< Owns the read-backs of `UpdateVision`.
    Ref<Body> _target;
    Ref<Rigidbody> _targetBodyPart;
    Ref<SceneObject> _targetTransform;
    Vec3 _targetOffset{0};
    bool _hasManualTarget = false;
    bool _seeTarget = false;
    bool _onTarget = false;
    Vec3 _direction{0};
    float _distance = 0;
    float _recoilTime = -Infinity;
    float _projectileSpeed = 0;
};

}  // namespace Kestrane
