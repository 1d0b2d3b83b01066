#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "Engine/physics/bullet/Actor.h"

namespace Kestrane {

/// Bullet's world and the pieces it is assembled from.
class Simulation {
public:
    struct Contact {
        Ref<Collider> a, b;
        Vec3 point;
        Vec3 normal;            ///< From b to a.
        Vec3 relativeVelocity;  ///< Of b, seen from a.
    };

    Simulation();

    void Add(Actor& actor);
    void Remove(Actor& actor);
    void UpdateBounds(Actor& actor) { _world.updateSingleAabb(&actor.Body()); }
    /// Wakes whatever might be resting on the actor.
    void WakeAround(Actor& actor);

    void Add(btTypedConstraint& constraint) { _world.addConstraint(&constraint, true); }
    void Remove(btTypedConstraint& constraint) { _world.removeConstraint(&constraint); }

    void Step(float seconds);
    /// One contact for each pair of colliders in touch after the last step.
    void CollectContacts(std::vector<Contact>& contacts);

private:
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}  // actors work out their own speed
    };

    Filter _filter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    World _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

/// Whether two shapes intersect.
bool ShapesOverlap(const ConvexShape& a, const RigidPose& poseA, const ConvexShape& b, const RigidPose& poseB);

}  // namespace Kestrane
