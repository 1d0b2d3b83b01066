/*
 * Runs the physical step over the enabled colliders, bodies and joints. `Step` first carries the
 * state of objects into the simulation, then steps it, then writes the poses back to the objects,
 * and only after that lets game code hear of contacts and broken joints. `Interpolate` repeats
 * just the writing back, between steps.
 */
#include "Engine/physics/PhysicsWorld.h"

#include <bit>

#include "Engine/physics/Joint.h"
#include "Engine/physics/bullet/Simulation.h"

namespace Kestrane {
namespace {

constexpr std::string_view SettingsFile = "Config/Physics.json";

struct PhysicsSettings {
    std::vector<std::array<LayerMask, 2>> passThrough;

    void Describe(Fields& fields) { fields("passThrough", passThrough); }
};

int DepthOf(const Rigidbody* body) {
    int depth = 0;
    for (const SceneObject* object = &body->Object(); object; object = object->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _simulation(std::make_shared<Simulation>()) {
    // Every layer stops every other until the settings say otherwise; a missing file leaves it so.
    _stoppingLayers.fill(~0u);
    if (!Assets::Exists(SettingsFile)) return;
    for (const auto& [a, b] : Asset<PhysicsSettings>::Load(SettingsFile)->passThrough)
        for (int layer = 0; layer < std::ssize(_stoppingLayers); ++layer) {
            // Cleared both ways: a pair of layers 3 and 5 takes bit 5 from entry 3 and bit 3 from
            // entry 5.
            if (a.Contains(layer)) _stoppingLayers[layer] &= ~b.bits;
            if (b.Contains(layer)) _stoppingLayers[layer] &= ~a.bits;
        }
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    _bodiesSorted = false;
}

std::shared_ptr<Actor> PhysicsWorld::MakeActor(const RigidPose& pose) const { return std::make_shared<Actor>(_simulation, pose); }

uint32_t PhysicsWorld::LayersStopping(uint32_t layers) const {
    uint32_t stopping = 0;
    // Each round drops the lowest set bit, so 0b1010 visits layers 1 and 3; no layers give 0.
    for (; layers != 0; layers &= layers - 1) stopping |= _stoppingLayers[std::countr_zero(layers)];
    return stopping;
}

void PhysicsWorld::FixedStep() {
    if (autoSimulation) Step(Time::FixedDelta);
}

void PhysicsWorld::Step(float seconds) {
    for (Collider* collider : _colliders) collider->SyncStaticActor();
    for (Rigidbody* body : _bodies) body->Synced().SetPresent(true);
    for (Rigidbody* body : _bodies) body->_actor->BeforeStep(seconds);
    for (Joint* joint : _joints) joint->BeforeStep();
    _simulation->Step(seconds);
    for (Rigidbody* body : _bodies) body->FinishStep();
    for (Joint* joint : _joints) joint->Project();
    Show(1);

    // From here on game code runs, and may change any of the lists.
    _reporter.Observe(*_simulation, *this);
    BreakOverloadedJoints();
    _reporter.Report();
}

void PhysicsWorld::Interpolate(float fraction) {
    if (!autoSimulation || std::ranges::none_of(_bodies, [](const Rigidbody* body) { return body->interpolate && body->_stepMoved; }))
        return;
    // `Show` needs an actor, which `Synced` makes. Moves made since the step are adopted first, or
    // showing the blended pose would overwrite them.
    for (Rigidbody* body : _bodies) body->_actor ? body->AdoptObjectPose() : void(body->Synced());
    Show(fraction);
}

void PhysicsWorld::Show(float fraction) {
    // A child placed before its parent would be carried off again when the parent is placed.
    if (!std::exchange(_bodiesSorted, true)) std::ranges::stable_sort(_bodies, {}, DepthOf);
    for (Rigidbody* body : _bodies) body->Show(fraction);
}

void PhysicsWorld::BreakOverloadedJoints() {
    std::vector<Joint*> broken;
    std::ranges::copy_if(_joints, std::back_inserter(broken), &Joint::IsOverloaded);
    // Works on a copy, as handlers may change `_joints`. All are released before the first
    // `OnBreak`, so no handler finds another broken joint still holding.
    for (Joint* joint : broken) joint->Release();
    for (Joint* joint : broken) joint->OnBreak();
}

}  // namespace Kestrane
