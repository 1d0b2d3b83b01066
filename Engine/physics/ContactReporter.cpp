/*
 * Finds which pairs have begun or ceased to touch, and tells listeners later. Observe compares
 * this step's pairs with those of the last and queues closures for the changes; Report then runs
 * the queue. Collisions come from the simulation's contacts, while trigger overlaps are tested
 * here, trigger by trigger against the world's colliders. One closure tells both sides of an
 * event.
 */
#include "Engine/physics/ContactReporter.h"

#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/bullet/Simulation.h"

namespace Kestrane {
namespace {

template <class Listener, class Tell>
void TellListeners(const Collider& collider, Tell tell) {
    std::vector<Listener*> listeners = collider.Object().GetComponents<Listener>();
    // Listeners beside the body are added just when it sits on another object, or they would hear
    // the event twice.
    if (const Rigidbody* body = collider.AttachedRigidbody(); body && &body->Object() != &collider.Object())
        std::ranges::copy(body->Object().GetComponents<Listener>(), std::back_inserter(listeners));
    // Activity is checked right before each call, since an earlier listener may have switched the
    // object off.
    for (Listener* listener : listeners)
        if (dynamic_cast<Component&>(*listener).Object().IsActiveInHierarchy()) Guarded([&] { tell(*listener); });
}

void TellCollision(const Collider& collider, const Collision& collision) {
    TellListeners<ICollisionListener>(collider, [&](ICollisionListener& listener) { listener.OnCollisionEnter(collision); });
}

bool SetsOff(const Collider& trigger, const Collider& other, LayerMask layers) {
    // Unequal bodies rule out parts of the trigger's own body, and also two colliders without any,
    // as null equals null.
    return !other.IsTrigger() && layers.Contains(other.Object().Layer()) && trigger.Detects(other) && trigger.Overlaps(other) &&
           other.AttachedRigidbody() != trigger.AttachedRigidbody();
}

}  // namespace

void ContactReporter::Observe(Simulation& simulation, const PhysicsWorld& world) {
    ObserveCollisions(simulation);
    ObserveTriggers(world);
}

void ContactReporter::ObserveCollisions(Simulation& simulation) {
    std::vector<Simulation::Contact> contacts;
    simulation.CollectContacts(contacts);
    const std::vector<Pair> before = std::exchange(_touching, {});
    for (const Simulation::Contact& contact : contacts) {
        _touching.push_back({contact.a, contact.b});
        // Pairs compare equal in either order, so a contact whose sides are swapped is not new.
        if (std::ranges::find(before, _touching.back()) != before.end()) continue;
        _news.emplace_back([contact] {
            TellCollision(*contact.a, {*contact.b, contact.point, contact.normal, contact.relativeVelocity});
            TellCollision(*contact.b, {*contact.a, contact.point, -contact.normal, -contact.relativeVelocity});
        });
    }
}

void ContactReporter::ObserveTriggers(const PhysicsWorld& world) {
    const std::vector<Pair> before = std::exchange(_overlapping, {});
    for (Collider* trigger : world.Colliders()) {
        if (!trigger->IsTrigger()) continue;
        const LayerMask layers{world.LayersStopping(1u << trigger->Object().Layer())};
        for (Collider* other : world.Colliders())
            if (SetsOff(*trigger, *other, layers)) _overlapping.push_back({trigger, other});
    }
    // Exits are queued before enters. A pair with a null end brings none.
    for (const Pair& pair : before)
        if (pair.a && pair.b && std::ranges::find(_overlapping, pair) == _overlapping.end())
            NoteTrigger(pair, &ITriggerListener::OnTriggerExit);
    for (const Pair& pair : _overlapping)
        if (std::ranges::find(before, pair) == before.end()) NoteTrigger(pair, &ITriggerListener::OnTriggerEnter);
}

void ContactReporter::NoteTrigger(const Pair& pair, void (ITriggerListener::*method)(Collider&)) {
    _news.emplace_back([pair, method] {
        TellListeners<ITriggerListener>(*pair.a, [&](ITriggerListener& listener) { (listener.*method)(*pair.b); });
        TellListeners<ITriggerListener>(*pair.b, [&](ITriggerListener& listener) { (listener.*method)(*pair.a); });
    });
}

void ContactReporter::Report() {
    // Emptying the member first means that news queued by a listener waits for the next Report and
    // does not disturb this loop.
    for (const auto& tell : std::exchange(_news, {})) tell();
}

}  // namespace Kestrane
