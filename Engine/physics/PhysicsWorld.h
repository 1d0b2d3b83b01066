#pragma once

#include <array>

#include "Engine/physics/ContactReporter.h"
#include "Engine/physics/Rigidbody.h"

namespace Kestrane {

class Joint;
class Simulation;

/// The enabled bodies, colliders and joints, and the step that runs them. Game code goes through `Physics` instead.
/// Which layers pass through each other is set in Assets/Config/Physics.json.
class PhysicsWorld {
public:
    bool autoSimulation = true;

    PhysicsWorld();
    static PhysicsWorld& Get() { return AppOwned<PhysicsWorld>(); }

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Add(Rigidbody& body);
    void Remove(Collider& collider) { std::erase(_colliders, &collider); }
    void Remove(Joint& joint) { std::erase(_joints, &joint); }
    void Remove(Rigidbody& body) { std::erase(_bodies, &body); }
    void NoteHierarchyChange() { _bodiesSorted = false; }

    const std::vector<Collider*>& Colliders() const { return _colliders; }
    const std::shared_ptr<Simulation>& GetSimulation() const { return _simulation; }
    ContactReporter& Reporter() { return _reporter; }
    std::shared_ptr<Actor> MakeActor(const RigidPose& pose) const;
    /// Bits of the layers that any of `layers` collides with.
    uint32_t LayersStopping(uint32_t layers) const;

    void FixedStep();
    void Step(float seconds);
    /// Shows the interpolated bodies `fraction` of the way through the last step.
    void Interpolate(float fraction);

private:
    void Show(float fraction);
    void BreakOverloadedJoints();

    std::shared_ptr<Simulation> _simulation;
    std::array<uint32_t, 32> _stoppingLayers;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;  ///< Parents before children, once sorted.
    bool _bodiesSorted = true;
    std::vector<Joint*> _joints;
    ContactReporter _reporter;
};

}  // namespace Kestrane
