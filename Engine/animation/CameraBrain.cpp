/*
 * Each run of the camera phase picks the foremost virtual camera, lets it track its targets, mixes
 * its shot with an earlier one while a blend runs, and writes the result to this object with the
 * shake on top. The unshaken shot is kept between runs, as the starting point of the next blend.
 * Impulses only join a list when they are added, and are aged and summed here.
 */
#include "Engine/animation/CameraBrain.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/Frame.h"
#include "Engine/scene/Scenes.h"

namespace Kestrane {
namespace {

/// The share of the field of view that an impulse of one metre turns the view by.
constexpr float ViewSharePerMetre = 0.095f;

}  // namespace

void CameraBrain::OnCreate() {
    _camera = GetComponent<Camera>();
    OnPhase(Phase::Cameras).Subscribe(this, &CameraBrain::Direct);
}

void CameraBrain::AddImpulse(float strength, float duration, float frequency) { _impulses.push_back({strength, duration, frequency}); }

void CameraBrain::Direct() {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (!foremost || !IsActiveAndEnabled()) return;
    if (_live != foremost) SwitchTo(*foremost);
    foremost->Track(Time::Delta());

    if (_blend) _blend->elapsed += Time::Delta();
    // A blend of zero duration ends here before it is used, so the division below never sees 0.
    if (_blend && (_blend->to != foremost || _blend->elapsed >= _blend->settings.duration)) _blend.reset();
    _shown = foremost->Shot();
    if (_blend)
        _shown = CameraShot::Mix(_blend->from, *_shown, Evaluate(_blend->settings.ease, _blend->elapsed / _blend->settings.duration));

    // An impulse of 1 m through a 60 degree lens swings by at most 0.095 * 60 = 5.7 degrees, the
    // angle of 1 m seen from 10 m.
    const Vec3 shake = AdvanceImpulses() * ViewSharePerMetre * _shown->fieldOfView;
    Object().SetPositionAndRotation(_shown->position, _shown->rotation * Euler(shake));
    if (_camera) _camera->fieldOfView = _shown->fieldOfView;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    const CameraBlendSettings leaving = _live ? _live->blendOut.value_or(defaultBlend) : defaultBlend;
    // Starts from the last view shown, even halfway through another blend, so the picture does not
    // jump. Before anything has been shown, it cuts.
    if (_shown) _blend = CameraBlend{*_shown, &next, next.blendIn.value_or(leaving)};
    _live = &next;
}

Vec3 CameraBrain::AdvanceImpulses() {
    Vec3 sum{0};
    for (Impulse& impulse : _impulses) {
        impulse.elapsed += Time::UnscaledDelta();
        const float left = 1 - Clamp01(impulse.elapsed / impulse.duration);
        const float phase = 2 * Pi * impulse.frequency * impulse.elapsed;
        // The square makes the shake die out softly: halfway through, a quarter of the strength is
        // left.
        sum += Vec3(-std::sin(phase), 0.6f * std::sin(0.73f * phase), 0.5f * std::sin(0.57f * phase)) * (impulse.strength * left * left);
    }
    std::erase_if(_impulses, [](const Impulse& impulse) { return impulse.elapsed >= impulse.duration; });
    return sum;
}

void CameraImpulseSource::GenerateImpulse(float strength) const {
    if (CameraBrain* brain = FindCountedInScenes<CameraBrain>()) brain->AddImpulse(strength, _duration, _frequency);
}

}  // namespace Kestrane
