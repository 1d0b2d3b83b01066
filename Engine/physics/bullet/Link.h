#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "Engine/physics/bullet/Actor.h"

namespace Kestrane {

/// A joint in Bullet's world. It pins a frame on one actor to a frame on another, and lets the first turn against the second between
/// `lowAngles` and `highAngles` (degrees about the frame's axes; about y within a right angle), against `friction` newton-metres.
class Link {
public:
    struct End {
        std::shared_ptr<Actor> actor;
        RigidPose frame;  ///< Relative to the actor's pose.
    };

    Link(std::shared_ptr<Simulation> simulation, End a, End b, Vec3 lowAngles, Vec3 highAngles, float friction);
    ~Link();
    Link(const Link&) = delete;

    /// Follows changes of the actors' shapes, and passes on the motion of a driven one.
    void BeforeStep();

    /// Newtons carried during the last step.
    float Force() const;
    /// Newton-metres carried about the pin during the last step.
    float Torque() const;

private:
    std::shared_ptr<Simulation> _simulation;
    End _a, _b;
    RigidPose _massFrameA, _massFrameB;
    btJointFeedback _feedback;
    btGeneric6DofSpring2Constraint _constraint;
};

}  // namespace Kestrane
