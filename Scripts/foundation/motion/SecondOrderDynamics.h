// An output y that follows an input x by y + k1 y' + k2 y'' = x + k3 x'.
#pragma once

#include "Engine/core/Curve.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {

/// The integrator, for a number or a vector.
template <class T>
class SecondOrderDynamics {
public:
    static constexpr float CritSafeParam = 0.8f;
    static constexpr int MaxSubSteps = 1000;

    /// See `DynamicPreset` for f, z and r.
    SecondOrderDynamics(float f, float z, float r, const T& x0)
        : _xp(x0), _y(x0), _k1(z / (Pi * f)), _k2(1 / ((2 * Pi * f) * (2 * Pi * f))), _k3(r * z / (2 * Pi * f)) {
        // Under heavy damping the usual margin eats the whole step, so a share of the true stability limit is the floor.
        const float root = std::sqrt(4 * _k2 + _k1 * _k1);
        _tCrit = std::max(CritSafeParam * root - _k1, (1 - CritSafeParam) * (root - _k1));
    }

    /// `xd` is the input's velocity; zero has it estimated from the previous input.
    T Update(float deltaTime, const T& x, T xd = T{0}) {
        if (xd == T{0}) xd = (x - std::exchange(_xp, x)) / deltaTime;
        if (!(deltaTime > 0 && _tCrit > 0)) return _y;
        const int steps = std::min(CeilToInt(deltaTime / _tCrit), MaxSubSteps);
        const float step = std::min(deltaTime / float(steps), _tCrit);
        for (int i = 0; i < steps; ++i) {
            _y += step * _yd;
            _yd += step * (x + _k3 * xd - _y - _k1 * _yd) / _k2;
        }
        return _y;
    }

    bool IsCalm(float epsilon) const { return glm::length(_yd) < epsilon; }

private:
    T _xp, _y, _yd{0};
    float _k1, _k2, _k3;
    float _tCrit;  ///< The longest stable sub-step, in seconds.
};

using FloatSecondOrderDynamics = SecondOrderDynamics<float>;
using Vector2SecondOrderDynamics = SecondOrderDynamics<Vec2>;
using Vector3SecondOrderDynamics = SecondOrderDynamics<Vec3>;
using QuaternionSecondOrderDynamics = SecondOrderDynamics<Vec4>;

/// The feel of a motion.
class DynamicPreset : public DataAsset {
public:
    void Describe(Fields& fields) override {
        fields("f", _f)("z", _z)("r", _r)("simulationSteps", _simulationSteps)("simulationDuration", _simulationDuration);
    }

    float F() const { return _f; }
    float Z() const { return _z; }
    float R() const { return _r; }
    /// The answer to an input that jumps from 0 to 1.
    Curve PlotCurve() const;

private:
    float _f = 1;     ///< Hertz: how fast it reacts.
    float _z = 0.5f;  ///< Damping: springy below 1, smooth from 1 on.
    float _r = 0;     ///< First response: 0 eases in, below 0 moves away first.
    int _simulationSteps = 50;
    float _simulationDuration = 1;  ///< Seconds.
};

/// Dynamics for a value of the engine's, computed on `Math`, with the feel of a preset. Call `Init` first.
template <class Value, class Math = Value>
class BaseDynamicHandler {
public:
    void Describe(Fields& fields) { fields("preset", _preset)("epsilon", _epsilon); }

    void Init(const Value& initialValue) { _dynamics.emplace(_preset->F(), _preset->Z(), _preset->R(), ConvertIn(initialValue)); }
    void Init(Asset<DynamicPreset> preset, const Value& initialValue) {
        _preset = std::move(preset);
        Init(initialValue);
    }

    Value Update(const Value& target, float deltaTime) { return ConvertOut(_dynamics.value().Update(deltaTime, ConvertIn(target))); }
    Value Update(const Value& target, const Value& targetVelocity, float deltaTime) {
        return ConvertOut(_dynamics.value().Update(deltaTime, ConvertIn(target), ConvertIn(targetVelocity)));
    }
    bool IsCalm() const { return _dynamics.value().IsCalm(_epsilon); }

private:
    static Math ConvertIn(const Value& value) {
        if constexpr (std::is_same_v<Value, Quat>)
            return {value.x, value.y, value.z, value.w};
        else
            return value;
    }
    static Value ConvertOut(const Math& value) {
        if constexpr (std::is_same_v<Value, Quat>)
            return {value.w, value.x, value.y, value.z};
        else
            return value;
    }

    Asset<DynamicPreset> _preset = std::make_shared<DynamicPreset>();
    float _epsilon = 0.001f;  ///< Units a second below which it is calm.
    std::optional<SecondOrderDynamics<Math>> _dynamics;
};

using FloatDynamicHandler = BaseDynamicHandler<float>;
using Vector2DynamicHandler = BaseDynamicHandler<Vec2>;
using Vector3DynamicHandler = BaseDynamicHandler<Vec3>;
using QuaternionDynamicHandler = BaseDynamicHandler<Quat, Vec4>;  ///< Its value is not normalised.

}  // namespace Kestrane
