#pragma once

#include <functional>
#include <vector>

#include "Engine/physics/Collider.h"

namespace Kestrane {

class PhysicsWorld;
class Simulation;

/// Compares who touches whom from one step to the next, and tells the collision and trigger listeners.
class ContactReporter {
public:
    /// Takes note of the changes; runs no game code.
    void Observe(Simulation& simulation, const PhysicsWorld& world);
    void Report();
    void ForgetOverlaps(const Collider& trigger) {
        std::erase_if(_overlapping, [&](const Pair& pair) { return pair.a == &trigger; });
    }

private:
    struct Pair {
        Ref<Collider> a, b;

        bool operator==(const Pair& other) const { return (a == other.a && b == other.b) || (a == other.b && b == other.a); }
    };

    void ObserveCollisions(Simulation& simulation);
    void ObserveTriggers(const PhysicsWorld& world);
    void NoteTrigger(const Pair& pair, void (ITriggerListener::*method)(Collider&));

    std::vector<Pair> _touching, _overlapping;
    std::vector<std::function<void()>> _news;
};

}  // namespace Kestrane
