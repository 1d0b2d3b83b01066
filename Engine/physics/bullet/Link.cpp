/*
 * Holds two actors together with a six-axis Bullet constraint whose linear axes are locked and
 * whose angular axes have limits. The constraint lives in the simulation as long as the link does,
 * and `BeforeStep` readies it for each step, after which `Force` and `Torque` read the feedback.
 */
#include "Engine/physics/bullet/Link.h"

#include "Engine/physics/bullet/BulletMath.h"
#include "Engine/physics/bullet/Simulation.h"

namespace Kestrane {
namespace {

btTransform PinOn(const Link::End& end) { return ToBullet(end.actor->MassFrame().ToLocal(end.frame)); }

}  // namespace

Link::Link(std::shared_ptr<Simulation> simulation, End a, End b, Vec3 lowAngles, Vec3 highAngles, float friction)
    : _simulation(std::move(simulation)),
      _a(std::move(a)),
      _b(std::move(b)),
      _massFrameA(_a.actor->MassFrame()),
      _massFrameB(_b.actor->MassFrame()),
      _constraint(_a.actor->Body(), _b.actor->Body(), PinOn(_a), PinOn(_b)) {
    _constraint.setLinearLowerLimit({0, 0, 0});
    _constraint.setLinearUpperLimit({0, 0, 0});
    _constraint.setAngularLowerLimit(ToBullet(lowAngles * DegToRad));
    _constraint.setAngularUpperLimit(ToBullet(highAngles * DegToRad));
    // Axes 3 to 5 are the angular ones.
    for (int axis = 3; axis < 6 && friction > 0; ++axis) {  // a motor that aims to stand still
        _constraint.enableMotor(axis, true);
        _constraint.setMaxMotorForce(axis, friction);
    }
    _constraint.setJointFeedback(&_feedback);
    _simulation->Add(_constraint);
}

Link::~Link() {
    _simulation->Remove(_constraint);
    _a.actor->Wake();
    _b.actor->Wake();
}

void Link::BeforeStep() {
    // The solver fills these in only for joints it solves, so a sleeping joint reads zero, not its
    // last load.
    _feedback.m_appliedForceBodyA.setZero();
    _feedback.m_appliedTorqueBodyA.setZero();
    if (_massFrameA != _a.actor->MassFrame() || _massFrameB != _b.actor->MassFrame()) {
        _massFrameA = _a.actor->MassFrame();
        _massFrameB = _b.actor->MassFrame();
        _constraint.setFrames(PinOn(_a), PinOn(_b));
    }
    // An awake actor that is not dynamic is being driven, which `Actor::BeforeStep` decides, so
    // that has to run first.
    if (!_a.actor->IsDynamic() && _a.actor->IsAwake()) _b.actor->Wake();
    if (!_b.actor->IsDynamic() && _b.actor->IsAwake()) _a.actor->Wake();
}

float Link::Force() const { return _feedback.m_appliedForceBodyA.length(); }

float Link::Torque() const {
    // Moves the torque from the mass centre to the pin: 10 N along y at 0.5 m along x accounts for
    // 5 newton-metres about z.
    const btVector3 lever = _constraint.getCalculatedTransformA().getOrigin() - _a.actor->Body().getCenterOfMassPosition();
    return (_feedback.m_appliedTorqueBodyA - lever.cross(_feedback.m_appliedForceBodyA)).length();
}

}  // namespace Kestrane
