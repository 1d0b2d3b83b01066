/*
 * Keeps an app-wide list that leads from a collider and an effect kind to the component that shows
 * that effect on a character. Components put their colliders in when enabled and take them out
 * when disabled, and TryGetTarget searches the list on behalf of area zones. Play and Stop then
 * act on the component's own particle systems.
 */
#include "Scripts/match/area_effects/AoeCharacterVfx.h"

namespace Kestrane {
namespace {

struct TargetsByCollider {
    struct Entry {
        Ref<Collider> collider;
        AoeVfxId effectId;
        Ref<AoeCharacterVfx> target;
    };

    std::vector<Entry> entries;  ///< A few dozen at most.

    static std::vector<Entry>& Entries() { return AppOwned<TargetsByCollider>().entries; }
};

}  // namespace

void AoeCharacterVfx::Describe(Fields& fields) {
    fields("effectId", _effectId)("detectionColliders", _detectionColliders)("particleSystems", _particleSystems);
    fields("stopAndClearOnEnable", _stopAndClearOnEnable);
}

void AoeCharacterVfx::OnCreate() {
    // The fallback may find no collider and leave a null entry. OnEnable skips it, so zones then
    // cannot find this component.
    if (_detectionColliders.empty()) _detectionColliders.emplace_back(GetComponent<Collider>());
    if (_particleSystems.empty())
        for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
            _particleSystems.emplace_back(system);
}

void AoeCharacterVfx::OnEnable() {
    auto& entries = TargetsByCollider::Entries();
    for (const Ref<Collider>& collider : _detectionColliders) {
        // One owner for each pair of collider and kind: whoever is enabled last replaces the
        // earlier entry, and enabling again leaves no duplicates.
        std::erase_if(entries, [&](const auto& entry) { return entry.collider == collider && entry.effectId == _effectId; });
        if (collider) entries.push_back({collider, _effectId, this});
    }
    if (_stopAndClearOnEnable) Stop(true);
}

void AoeCharacterVfx::OnDisable() {
    std::erase_if(TargetsByCollider::Entries(), [this](const auto& entry) { return entry.target == this; });
}

AoeCharacterVfx* AoeCharacterVfx::TryGetTarget(const Collider& collider, AoeVfxId effectId) {
    for (const auto& entry : TargetsByCollider::Entries())
        if (entry.collider == &collider && entry.effectId == effectId) return entry.target.Get();
    return nullptr;
}

void AoeCharacterVfx::Play() {
    for (const auto& system : _particleSystems)
        if (system) system->Play(WithChildren::No);
}

void AoeCharacterVfx::Stop(bool clear) {
    for (const auto& system : _particleSystems)
        if (system) clear ? system->StopAndClear(WithChildren::No) : system->Stop(WithChildren::No);
}

}  // namespace Kestrane
