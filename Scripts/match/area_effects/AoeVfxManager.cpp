/*
 * Hands out area zones from a pool per kind and decides when a character's effect plays. Play
 * takes a zone, lists it as active and gives it callbacks into this manager; the zone's entries
 * and exits become contacts, and its release returns it to the inactive queue. An effect starts
 * with its first contact of a kind and stops when the last is gone.
 */
#include "Scripts/match/area_effects/AoeVfxManager.h"

#include "Scripts/foundation/console/Cheats.h"

namespace Kestrane {
namespace {

constexpr float MinRadius = 0.01f;    ///< Metres.
constexpr float MinDuration = 0.01f;  ///< Seconds.

}  // namespace

void AoeVfxManager::BuildPools() {
    for (const DefinitionEntry& definition : _definitions)
        if (definition.zone) _poolsById[definition.id].definition = definition;
    // Makes at least one zone per kind, even for a pool size of 0, so that Take has something to
    // give; each starts out hidden.
    for (auto& [_, pool] : _poolsById)
        for (int i = 0; i < std::max(1, _poolSize); ++i)
            pool.inactive.emplace_back(&pool.definition.zone.Instantiate(&Object()))->StopForReuse();
}

std::optional<float> AoeVfxManager::TryGetRadius(AoeVfxId id) const {
    if (const auto pool = _poolsById.find(id); pool != _poolsById.end()) return std::max(pool->second.definition.radius, MinRadius);
    for (const DefinitionEntry& definition : _definitions)
        if (definition.zone && definition.id == id) return std::max(definition.radius, MinRadius);
    return std::nullopt;
}

AoeVfxInstance* AoeVfxManager::Play(AoeVfxId id, Vec3 position, std::optional<float> radius, std::optional<float> duration) {
    const auto found = _poolsById.find(id);
    if (found == _poolsById.end()) {
        Log::Warning(fmt::format("No AOE VFX definition registered for {}.", EnumName(id)));
        return nullptr;
    }
    PoolState& pool = found->second;
    const Ref<AoeVfxInstance> zone = Take(pool);
    if (!zone) {
        Log::Warning(fmt::format("No AOE VFX pool registered for {}.", EnumName(id)));
        return nullptr;
    }
    pool.active.push_back(zone);
    // The minimums apply to passed values too: a duration of -1 becomes 0.01, so the endless play
    // that the zone itself allows is not reached from here.
    zone->Play(id, position, std::max(radius.value_or(pool.definition.radius), MinRadius),
               std::max(duration.value_or(pool.definition.defaultDuration), MinDuration), Callbacks());
    return zone.Get();
}

Ref<AoeVfxInstance> AoeVfxManager::Take(PoolState& pool) {
    std::erase(pool.inactive, nullptr);
    std::erase(pool.active, nullptr);
    if (!pool.inactive.empty()) {
        const Ref<AoeVfxInstance> zone = pool.inactive.front();
        pool.inactive.pop_front();
        return zone;
    }
    if (pool.active.empty()) return nullptr;
    const Ref<AoeVfxInstance> oldest = pool.active.front();
    // StopForReuse makes no callbacks, so the contacts have to be dropped here first. False keeps
    // the zone out of the inactive queue, as the caller takes it at once.
    ForceRelease(*oldest, false);
    oldest->StopForReuse();
    return oldest;
}

AoeVfxInstance::Callbacks AoeVfxManager::Callbacks() {
    const Ref<AoeVfxManager> self = this;
    return {.triggerEntered = [self](auto& zone, auto& target) { self->EnterTrigger(zone, target); },
            .triggerExited = [self](auto& zone, auto& target) { self->ExitTrigger(zone, target); },
            .detectionStopped = [self](auto& zone) { self->ClearContacts(zone); },
            .released = [self](auto& zone) { self->ForceRelease(zone, true); }};
}

bool AoeVfxManager::IsTouched(const AoeCharacterVfx& target, AoeVfxId id) const {
    return std::ranges::any_of(_contacts, [&](const Contact& c) { return c.target == &target && c.zone && c.zone->Id() == id; });
}

void AoeVfxManager::EnterTrigger(AoeVfxInstance& zone, AoeCharacterVfx& target) {
    // Asked before the contact is added, or the target would already count as touched and its
    // effect would not start.
    if (!IsTouched(target, zone.Id())) target.Play();
    _contacts.push_back({&zone, &target});
}

void AoeVfxManager::ExitTrigger(AoeVfxInstance& zone, AoeCharacterVfx& target) {
    // Under two frost zones, leaving the first keeps the effect on, and leaving the second ends
    // it.
    if (std::erase(_contacts, Contact{&zone, &target}) > 0 && !IsTouched(target, zone.Id())) target.Stop(false);
}

void AoeVfxManager::ClearContacts(AoeVfxInstance& zone) {
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.target; });
    // Loops over a copy, since ExitTrigger erases from `_contacts`. Dead targets are dropped
    // beforehand because the loop dereferences them.
    for (const Contact& contact : std::vector(_contacts))
        if (contact.zone == &zone) ExitTrigger(zone, *contact.target);
}

void AoeVfxManager::ForceRelease(AoeVfxInstance& zone, bool returnToInactive) {
    PoolState& pool = _poolsById.at(zone.Id());
    const bool wasActive = std::erase(pool.active, &zone) > 0;
    ClearContacts(zone);
    // Only a zone that was still listed as active goes back, so a repeated release cannot queue it
    // twice.
    if (returnToInactive && wasActive) pool.inactive.emplace_back(&zone);
}

void AoeVfxTestSpawner::Describe(Fields& fields) {
    fields("manager", _manager)("id", _id)("spawnLocation", _spawnLocation)("overrideRadius", _overrideRadius)("radius", _radius);
    fields("overrideDuration", _overrideDuration)("duration", _duration);
}

void AoeVfxTestSpawner::OnCreate() {
    Cheats(this, CheatSource::AreaEffects, "Gameplay").Command("Spawn AOE VFX", [this] { Spawn(); });
}

void AoeVfxTestSpawner::Spawn() {
    if (!_manager) return Log::Warning("AOE VFX test spawner has no manager assigned.");
    // An override that is switched off passes nullopt, and the manager falls back on the
    // definition's value.
    _manager->Play(_id, (_spawnLocation ? *_spawnLocation : Object()).Position(), _overrideRadius ? std::optional(_radius) : std::nullopt,
                   _overrideDuration ? std::optional(_duration) : std::nullopt);
}

}  // namespace Kestrane
