#include "Scripts/match/characters/BodySounds.h"

#include "Scripts/match/characters/Body.h"

namespace Kestrane {
namespace {

constexpr float Standing = 0.95f;  // Height of the pose above which the body walks upright.
constexpr float Still = 0.2f;      // Metres a second.
constexpr float Falling = 1.5f;    // Metres a second downwards, after which a stop is a landing.
constexpr float Stopped = 0.4f;

}  // namespace

void BodySounds::Describe(Fields& fields) {
    fields("step", _step)("crawl", _crawl)("fall", _fall)("standingStride", _standingStride)("crouchedStride", _crouchedStride);
    fields("crawlingStride", _crawlingStride)("lowestStep", _lowestStep);
}

void BodySounds::OnCreate() { _body = GetComponent<Body>(); }

float BodySounds::Stride(float height) const {
    if (height < _lowestStep) return _crawlingStride;
    return height > Standing ? _standingStride : _crouchedStride;
}

void BodySounds::Update() {
    HearFall();
    const float speed = std::abs(_body->GetLocomotionVelocity().x);
    if (!_body->IsAlive() || _body->RagdollActive() || speed < Still) {
        _travelled = _standingStride / 2;  // The first step of a walk comes soon after it starts.
        return;
    }
    const float height = _body->CurrentHeight();
    _travelled += speed * Time::Delta();
    if (_travelled < Stride(height)) return;
    _travelled = 0;
    PlaySound(height < _lowestStep ? _crawl : _step, Object().Position());
}

void BodySounds::HearFall() {
    if (!_body->RagdollActive()) {
        _falling = _landed = false;
        return;
    }
    if (_landed) return;
    const float sinking = -_body->Chest().Velocity().y;
    if (sinking > Falling) _falling = true;
    if (!_falling || sinking > Stopped) return;
    _landed = true;
    PlaySound(_fall, _body->Chest().Position());
}

}  // namespace Kestrane
