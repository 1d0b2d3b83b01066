// Damped springs, stepped in closed form so that any frame time is stable.
#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

class Spring {
public:
    /// Steps a number, vector or quaternion, component by component. The frequency is in radians a second; a damping ratio of 1 is
    /// critical.
    template <class T>
    static void Calc(T& position, T& velocity, const T& equilibriumPosition, float deltaTime, float angularFrequency, float dampingRatio) {
        UpdateDampedSpringMotion(position, velocity, equilibriumPosition,
                                 CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
    }

private:
    /// How the new offset and velocity follow from the old ones.
    struct DampedSpringMotionParams {
        float posPosCoef = 1, posVelCoef = 0, velPosCoef = 0, velVelCoef = 1;
    };

    static DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio);

    template <class T>
    static void UpdateDampedSpringMotion(T& position, T& velocity, const T& equilibrium, const DampedSpringMotionParams& step) {
        const T offset = position - equilibrium;
        position = offset * step.posPosCoef + velocity * step.posVelCoef + equilibrium;
        velocity = offset * step.velPosCoef + velocity * step.velVelCoef;
    }
};

/// A value that follows a target on a spring. Its owner steps it every frame, and may stop once it is calm.
template <class T>
class SpringBaseHandler {
public:
    T Value{};
    T Target{};

    void Describe(Fields& fields) { fields("frequency", _frequency)("damping", _damping)("epsilon", _epsilon); }

    void Init(const T& initialValue) { Value = initialValue; }
    void Init(const T& initialValue, const T& targetValue) {
        Value = initialValue;
        Target = targetValue;
        _velocity = T{} * 0.0f;
    }
    void SetTarget(const T& target) { Target = target; }

    const T& Velocity() const { return _velocity; }
    bool IsCalm() const { return glm::length(_velocity) < _epsilon; }

    T Update(float deltaTime) { return Update(Target, deltaTime); }
    T Update(const T& target, float deltaTime) {
        Spring::Calc(Value, _velocity, target, deltaTime, _frequency, _damping);
        return Value;
    }

private:
    float _frequency = 15;    ///< Radians a second.
    float _damping = 0.35f;   ///< Ratio to critical damping.
    float _epsilon = 0.001f;  ///< Units a second below which it is calm.
    T _velocity = T{} * 0.0f;
};

using SpringFloatHandler = SpringBaseHandler<float>;
using SpringVector2Handler = SpringBaseHandler<Vec2>;
using SpringVector3Handler = SpringBaseHandler<Vec3>;
using SpringVector4Handler = SpringBaseHandler<Vec4>;
using SpringQuaternionHandler = SpringBaseHandler<Quat>;  ///< Its value is not normalised.

}  // namespace Kestrane
