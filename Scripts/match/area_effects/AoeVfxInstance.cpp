/*
 * Runs one area zone from Play to its release. Play scales and shows the zone and may start a
 * timed routine; when time runs out, or on StopEmitting, detection ends first, then the particles
 * fade, then the zone is hidden and released. Meanwhile trigger events are reduced to one entry
 * and one exit per character.
 */
#include "Scripts/match/area_effects/AoeVfxInstance.h"

#include "Engine/physics/Rigidbody.h"

namespace Kestrane {

void AoeVfxInstance::SetUp() {
    if (!_triggerCollider) _triggerCollider = GetComponent<SphereCollider>();
    if (_triggerCollider) _triggerCollider->SetTrigger(true, LayerMask::Of({"Player"}));
    if (auto* body = GetComponent<Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    // Kept from the first call only, since Play changes the scale and calls this again; reading it
    // anew would compound the scaling.
    if (!_baseScale) _baseScale = Object().LocalScale();
    if (_particleSystems.empty())
        for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
            _particleSystems.emplace_back(system);
}

void AoeVfxInstance::Play(AoeVfxId id, Vec3 position, float radius, float duration, Callbacks callbacks) {
    SetUp();
    _id = id;
    _radius = radius;
    _startedAt = Time::Now();
    _isActive = _detectionActive = true;
    _triggerContacts.clear();
    _callbacks = std::move(callbacks);
    _lifetime.Stop();

    Object().SetPosition(position);
    // A trigger radius of 1.5 asked to cover 3 gives twice the base scale. A trigger radius of
    // zero keeps the base scale instead of dividing by it.
    Object().SetLocalScale(*_baseScale * (TriggerRadius() > 0 ? radius / TriggerRadius() : 1));
    Object().SetActive(true);
    if (_triggerCollider) _triggerCollider->ForgetOverlaps();
    for (const auto& system : _particleSystems) {
        if (!system) continue;
        system->StopAndClear(WithChildren::No);
        system->Play(WithChildren::No);
    }
    onActivate();
    if (duration >= 0) _lifetime = StartRoutine(Live(duration));
}

Routine AoeVfxInstance::Live(float duration) {
    co_await Seconds{duration};
    co_await StopAndRelease();
}

Routine AoeVfxInstance::StopAndRelease() {
    // The exchange reports the end of detection once, even if StopEmitting restarts this routine
    // in mid-fade.
    if (std::exchange(_detectionActive, false)) {
        _triggerContacts.clear();
        if (_callbacks.detectionStopped) _callbacks.detectionStopped(*this);
    }
    for (const auto& system : _particleSystems)
        if (system) system->Stop(WithChildren::No);
    const auto isShowing = [](const Ref<ParticleSystem>& system) { return system && system->ParticleCount() > 0; };
    while (std::ranges::any_of(_particleSystems, isShowing)) co_await NextFrame{};

    _isActive = false;
    Object().SetActive(false);
    // Called through a copy, because the owner may play this zone again from inside it, which
    // replaces `_callbacks`.
    if (const auto released = _callbacks.released) released(*this);
}

void AoeVfxInstance::StopEmitting() {
    _lifetime.Stop();
    if (_isActive) _lifetime = StartRoutine(StopAndRelease());
}

void AoeVfxInstance::StopForReuse() {
    _lifetime.Stop();
    for (const auto& system : _particleSystems)
        if (system) system->StopAndClear(WithChildren::No);
    _isActive = _detectionActive = false;
    _triggerContacts.clear();
    Object().SetActive(false);
}

void AoeVfxInstance::OnTriggerEnter(Collider& other) {
    const Ref<AoeCharacterVfx> target = AoeCharacterVfx::TryGetTarget(other, _id);
    if (!target || !_detectionActive) return;
    _triggerContacts.push_back(target);
    // With two colliders of one character, the first makes the count 1 and reports, the second
    // makes it 2 and stays quiet; OnTriggerExit reports only when the count is back to 0.
    if (std::ranges::count(_triggerContacts, target) == 1 && _callbacks.triggerEntered) _callbacks.triggerEntered(*this, *target);
}

void AoeVfxInstance::OnTriggerExit(Collider& other) {
    const Ref<AoeCharacterVfx> target = AoeCharacterVfx::TryGetTarget(other, _id);
    const auto contact = std::ranges::find(_triggerContacts, target);
    if (!target || contact == _triggerContacts.end()) return;
    _triggerContacts.erase(contact);
    if (std::ranges::count(_triggerContacts, target) == 0 && _callbacks.triggerExited) _callbacks.triggerExited(*this, *target);
}

}  // namespace Kestrane
