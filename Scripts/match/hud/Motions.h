// Small motions for things in the world.
#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Keeps its forward axis pointed at the main camera.
class Billboard : public Component {
    void LateUpdate() override;
};

class ConstantRotation : public Component {
public:
    void Describe(Fields& fields) override { fields("_speed", _speed)("_randomOnStart", _randomOnStart); }

private:
    void OnFirstFrame() override;
    void Update() override { Turn(Time::Delta()); }
    void Turn(float seconds) { Object().SetRotation(Euler(_angles += _speed * seconds)); }

    Vec3 _speed{0};  ///< Degrees a second.
    bool _randomOnStart = true;
    Vec3 _angles{0};
};

/// Pulses in size.
class ConstantWaving : public Component {
public:
    void Describe(Fields& fields) override { fields("_amplitude", _amplitude)("_frequency", _frequency)("_scale", _scale); }

private:
    void Update() override { Object().SetLocalScale(_scale + _amplitude * std::sin(Time::Now() * _frequency)); }

    float _amplitude = 1, _scale = 1;
    float _frequency = 1;  ///< Radians a second.
};

}  // namespace Kestrane
