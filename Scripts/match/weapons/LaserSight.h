#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

/// The aiming bot's beam, and the dot where it lands. It trails its target at a limited speed, which is what the player dodges.
class LaserSight : public Component {
public:
    void Describe(Fields& fields) override;

    /// The beam runs through the point and on beyond it. Without `smooth` it points there at once, and is not redrawn.
    void SetTargetPosition(Vec3 position, bool smooth);
    void SetSpeed(float speed) { _speed = speed; }
    Vec3 Origin() const { return _origin->Position(); }
    Vec3 Direction() const { return Normalized(_smoothPosition - Origin()); }

private:
    void Update() override;
    void PlaceDot(float length);

    float _width = 0.05f;  ///< Metres.
    LayerMask _mask;       ///< What the dot lands on.
    Ref<SceneObject> _origin;
    Ref<SceneObject> _laser;  ///< One metre long, along z and centred.
    Ref<SceneObject> _laserDot;
    float _speed = 6;  ///< Metres a second, of the beam's far end.

    Vec3 _target{0}, _smoothPosition{0};
    bool _smooth = false;
};

}  // namespace Kestrane
