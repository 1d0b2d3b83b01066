#pragma once

#include <deque>
#include <map>

#include "Engine/scene/Template.h"
#include "Scripts/match/area_effects/AoeVfxInstance.h"

namespace Kestrane {

/// Plays zones from a fixed pool for each kind, and keeps a character's effect on for as long as any zone of its kind touches it.
class AoeVfxManager : public Component {
public:
    void Describe(Fields& fields) override { fields("poolSize", _poolSize)("definitions", _definitions); }

    /// When every zone of the kind is busy, the oldest is cut off. Null, with a warning, for a kind without a definition.
    AoeVfxInstance* Play(AoeVfxId id, Vec3 position, std::optional<float> radius = {}, std::optional<float> duration = {});
    std::optional<float> TryGetRadius(AoeVfxId id) const;

private:
    struct DefinitionEntry {
        AoeVfxId id = AoeVfxId::Frost;
        Prefab<AoeVfxInstance> zone;  ///< Without one the entry is ignored.
        float radius = 3;             ///< Metres.
        float defaultDuration = 3;    ///< Seconds.

        void Describe(Fields& fields) { fields("id", id)("zone", zone)("radius", radius)("defaultDuration", defaultDuration); }
    };
    struct PoolState {
        DefinitionEntry definition;
        std::deque<Ref<AoeVfxInstance>> inactive;
        std::vector<Ref<AoeVfxInstance>> active;  ///< Oldest first.
    };
    struct Contact {
        Ref<AoeVfxInstance> zone;
        Ref<AoeCharacterVfx> target;

        bool operator==(const Contact&) const = default;
    };

    void OnCreate() override { BuildPools(); }
    void BuildPools();
    Ref<AoeVfxInstance> Take(PoolState& pool);
    AoeVfxInstance::Callbacks Callbacks();
    void EnterTrigger(AoeVfxInstance& zone, AoeCharacterVfx& target);
    void ExitTrigger(AoeVfxInstance& zone, AoeCharacterVfx& target);
    bool IsTouched(const AoeCharacterVfx& target, AoeVfxId id) const;
    void ClearContacts(AoeVfxInstance& zone);
    void ForceRelease(AoeVfxInstance& zone, bool returnToInactive);

    int _poolSize = 6;
    std::vector<DefinitionEntry> _definitions;

    std::map<AoeVfxId, PoolState> _poolsById;
    std::vector<Contact> _contacts;
};

/// A developer's way to see a zone: its action "Spawn", or the console's "Spawn AOE VFX".
class AoeVfxTestSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Spawn", this, &AoeVfxTestSpawner::Spawn); }

    void Spawn();

private:
    void OnCreate() override;

    Ref<AoeVfxManager> _manager;
    AoeVfxId _id = AoeVfxId::Frost;
    Ref<SceneObject> _spawnLocation;  ///< Left empty: this object.
    bool _overrideRadius = false;
    float _radius = 3;  ///< Metres.
    bool _overrideDuration = false;
    float _duration = 3;  ///< Seconds.
};

}  // namespace Kestrane
