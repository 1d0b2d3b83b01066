/*
 * Runs the Bullet world that actors and joints are added to, and answers questions about touch.
 * The filter asks `Actor::CollidesWith` about each pair whose bounds meet, and pairs it accepts
 * yield the manifolds that `CollectContacts` reads after `Step`. Bodies point back to their
 * actors, so an actor must leave before it is destroyed.
 */
#include "Engine/physics/bullet/Simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "Engine/physics/bullet/BulletMath.h"

namespace Kestrane {
namespace {

constexpr int SolverIterations = 16;
constexpr float SecondsToSleep = 0.5f;
constexpr float TouchDistance = 0.01f;  ///< Metres: a gap this small counts as contact.
constexpr int PooledPairs = 512;        ///< More than this many pairs in touch spill onto the heap.

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return info;
}

Actor& ActorOf(const btBroadphaseProxy* proxy) { return Actor::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject)); }

}  // namespace

bool Simulation::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return ActorOf(a).CollidesWith(ActorOf(b));
}

Simulation::Simulation() : _configuration(PoolSizes()) {
    // A global of Bullet's, shared by every world in the process.
    gDeactivationTime = SecondsToSleep;
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    // Bounds of sleeping bodies are not refreshed, so whoever moves one must call `UpdateBounds`.
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = SolverIterations;
    _world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Simulation::Add(Actor& actor) { _world.addRigidBody(&actor.Body()); }
void Simulation::Remove(Actor& actor) { _world.removeRigidBody(&actor.Body()); }

void Simulation::WakeAround(Actor& actor) {
    struct Waker : btBroadphaseAabbCallback {
        const Actor* source = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            if (Actor& other = ActorOf(proxy); &other != source && other.CollidesWith(*source)) other.Wake();
            return true;
        }
    } waker;
    waker.source = &actor;
    // The handle exists only while the actor is in the world.
    const btBroadphaseProxy& proxy = *actor.Body().getBroadphaseHandle();
    _broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

// Zero substeps makes Bullet take one step of exactly `seconds`, the span from which a driven
// actor's speed is worked out.
void Simulation::Step(float seconds) { _world.stepSimulation(seconds, 0); }

void Simulation::CollectContacts(std::vector<Contact>& contacts) {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Negative distances are penetration and count too; a gap of 0.02 does not.
            if (point.getDistance() > TouchDistance) continue;
            const Actor &a = Actor::Of(manifold.getBody0()), &b = Actor::Of(manifold.getBody1());
            // The velocity is the difference between the two mass centres, without the share that
            // spin adds at the point. Contacts are appended to what the list already holds.
            contacts.push_back({a.ColliderOfPart(point.m_index0), b.ColliderOfPart(point.m_index1), FromBullet(point.getPositionWorldOnB()),
                                FromBullet(point.m_normalWorldOnB), b.Velocity() - a.Velocity()});
            break;
        }
    }
}

bool ShapesOverlap(const ConvexShape& a, const RigidPose& poseA, const ConvexShape& b, const RigidPose& poseB) {
    btGjkEpaSolver2::sResults cores;  // the shapes less their margins
    const bool apart = btGjkEpaSolver2::Distance(&a.Simulated(), ToBullet(poseA), &b.Simulated(), ToBullet(poseB), {1, 0, 0}, cores);
    // The cores may be apart while the margins meet: with margins of 0.04 each, cores 0.07 apart
    // overlap, since 0.07 <= 0.08.
    return !apart || cores.distance <= a.Simulated().getMargin() + b.Simulated().getMargin();
}

}  // namespace Kestrane
