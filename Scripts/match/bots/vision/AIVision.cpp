/*
 * Turns camera pictures into a seen flag and events, and the chosen aim into the pose of rifle and
 * laser. `UpdateVision` compares each answer with whether a body part is tracked, and a change
 * sets or clears that part. `UpdateLaser` then aims at the part, or at the manual point when there
 * is none, and refreshes `_onTarget`, which `BotShooting` waits for. A look needs the camera to be
 * set, and tracking needs the target.
 */
#include "Scripts/match/bots/vision/AIVision.h"

#include "Engine/physics/Rigidbody.h"
#include "Scripts/match/bots/vision/Intercept.h"
#include "Scripts/match/weapons/LaserSight.h"

namespace Kestrane {
namespace {

constexpr float OnTargetCosine = 0.99999f;  ///< About a quarter of a degree.
constexpr float StandingSpeed = 0.05f;      ///< Metres a second, below which a body is not walking.

}  // namespace

void AIVision::Describe(Fields& fields) {
    fields("_camera", _camera)("_laserSight", _laserSight)("_lookTransform", _lookTransform);
    fields("_recoil", _recoil)("_recoilDuration", _recoilDuration);
}

BotVisionCamera& AIVision::Eye() const {
    if (!_camera) throw std::runtime_error("Camera is null");
    return *_camera;
}

void AIVision::SetTarget(Body& body) {
    _target = &body;
    if (_camera) _camera->SetTarget(&body.Chest().Object());
}

void AIVision::SetActive(bool value) {
    _seeTarget = false;
    if (!_laserSight) return;
    _laserSight->Object().SetActive(value);
    SetLaserSpeed(_bot.Behaviour().AimSpeedOnTargetNotSeen);
    if (!value || !_target) return;

    // Every turn's search starts from straight ahead.
    const Vec3 ahead(Vec2(_laserSight->Origin()), _target->Object().Position().z);
    AimAt(ahead);
    _laserSight->SetTargetPosition(ahead, false);
}

void AIVision::Restart() {
    _looks.emplace();
    _seeTarget = _onTarget = false;
    // Cleared without raising `OnTargetLost`, so a restart sets off no blind shot, and the next
    // look that sees the target raises `OnTargetSeen` again.
    _targetBodyPart = nullptr;
    ClearTargetPosition();
}

bool AIVision::HasLitPixels(std::span<const uint8_t> pixels, int threshold) {
    // Counts down and stops at the pixel that reaches the threshold. A threshold of 6 with only 4
    // pixels becomes 4; with no pixels it is 1, which is never reached.
    int missing = std::max(std::min(threshold, int(pixels.size())), 1);
    return std::ranges::any_of(pixels, [&](uint8_t value) { return value > LitPixelCutoff && --missing == 0; });
}

int AIVision::ConfiguredPixelThreshold() const { return _bot.wallHack->isEnabled ? _bot.Behaviour().VisiblePixelThreshold : 1; }

bool AIVision::OnCompleteReadback(const Readback::Pixels& pixels, int threshold) {
    if (!pixels.failed) return _seeTarget = HasLitPixels(pixels.values, threshold);
    Log::Warning("GPU Readback Error");
    return false;
}

void AIVision::UpdateVision(std::function<void(bool)> callback) {
    Eye().Look(*_looks, [this, callback](const Readback::Pixels& pixels) {
        const bool seen = OnCompleteReadback(pixels, ConfiguredPixelThreshold());
        // The tracked part stands for the previous answer, so repeated equal answers raise
        // nothing.
        if (Eye().IsWatching() && seen != bool(_targetBodyPart)) seen ? OnTargetSee() : OnTargetLeave();
        if (callback) callback(_seeTarget);
    });
}

Routine AIVision::CanSeeTarget(std::function<void(bool)> callback, const SceneObject* aimAt, bool forgiving) {
    // A watching camera's latest answer is passed on at once; `aimAt` and `forgiving` play no part
    // in it.
    if (Eye().IsWatching()) {
        callback(_seeTarget);
        co_return;
    }
    // Owns the look below. The callback refers to locals of this routine, so the look must not
    // outlive them.
    const Tracked waiting;
    bool done = false;
    Eye().ForceUpdate(aimAt);
    Eye().Look(waiting, [&](const Readback::Pixels& pixels) {
        // Set for a failed read-back too, or the routine would wait forever.
        done = true;
        const bool seen = OnCompleteReadback(pixels, forgiving ? ForgivingPixelThreshold : StrictPixelThreshold);
        if (!pixels.failed) callback(seen);
    });
    while (!done) co_await NextFrame{};
}

void AIVision::OnTargetSee() {
    SetLaserSpeed(_bot.Behaviour().AimSpeedOnTargetSeen);
    // The part is chosen before the event is raised, so handlers already find it tracked.
    ChangeTargetBodyPart();
    OnTargetSeen();
}

void AIVision::OnTargetLeave() {
    SetLaserSpeed(_bot.Behaviour().AimSpeedOnTargetNotSeen);
    _targetBodyPart = nullptr;
    OnTargetLost();
}

void AIVision::SetLaserSpeed(float speed) {
    if (_laserSight) _laserSight->SetSpeed(speed);
}

void AIVision::ChangeTargetBodyPart() { _targetBodyPart = &_target->GetRandomBodyPart(); }

SceneObject& AIVision::GetTargetBodyPart() const { return _target->GetRandomBodyPart().Object(); }

void AIVision::SetTargetPosition(SceneObject* target, Vec3 offset) {
    _targetTransform = target;
    _targetOffset = offset;
    _hasManualTarget = true;
    // Stays false until `UpdateLaser` has measured the new aim, so success with the old one does
    // not count.
    _onTarget = false;
    if (_laserSight) AimAt(ManualTargetPosition());
}

void AIVision::ClearTargetPosition() {
    _targetTransform = nullptr;
    _targetOffset = Vec3(0);
    _hasManualTarget = false;
}

void AIVision::AimAt(Vec3 point) {
    _direction = Normalized(point - _laserSight->Origin());
    _distance = glm::distance(point, _laserSight->Origin());
}

Vec3 AIVision::ComputeAimPoint(Vec3 origin) const {
    const Vec3 centre = _targetBodyPart->WorldCenterOfMass();
    const float lead = _bot.aimForward->isEnabled ? Clamp01(_bot.Behaviour().AimMovementConsideration) : 0;
    if (lead <= 0) return centre;
    const Vec3 walking = _target->GetLocomotionVelocity();
    // A body that is not walking may still have a moving part, whose own velocity is then used.
    const Vec3 velocity = glm::length(walking) > StandingSpeed ? walking : _targetBodyPart->Velocity();
    // With a lead of 0.5 and an interception point 2 m from the centre, the aim moves 1 m. Without
    // such a point it stays on the centre.
    return Lerp(centre, TryGetInterceptPoint(origin, centre, velocity, _projectileSpeed).value_or(centre), lead);
}

void AIVision::UpdateLaser() {
    if (!_laserSight || !_laserSight->Object().IsActiveSelf() || !_lookTransform || _lookTransform->ChildCount() == 0) return;
    const Vec3 origin = _laserSight->Origin();
    if (_targetBodyPart) {
        AimAt(ComputeAimPoint(origin));
    } else if (_hasManualTarget) {
        AimAt(ManualTargetPosition());
    }

    // Fades evenly: a recoil of -4 over 0.5 seconds is -2 after 0.25 seconds and 0 from 0.5 on.
    // Before the first shot the infinite age also gives 0.
    const float kick = _recoil * (1 - Clamp01((Time::Now() - _recoilTime) / _recoilDuration));
    const Quat aim = _direction == Vec3(0) ? Quat() : LookRotation(_direction);
    _lookTransform->SetPositionAndRotation(origin, aim * Euler(kick, 0, 0));
    // The beam follows the first child, so its sway carries over to the laser.
    _laserSight->SetTargetPosition(origin + _lookTransform->Child(0).Forward() * _distance, true);
    // Compared with the parent's direction, which has the kick but not the child's sway.
    _onTarget = glm::dot(_lookTransform->Forward(), _laserSight->Direction()) >= OnTargetCosine;
}

}  // namespace Kestrane
