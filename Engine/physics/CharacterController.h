#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Walks its object through the level as a ball that stands on the object's position and slides along what it meets.
class CharacterController : public Component {
public:
    void Describe(Fields& fields) override { fields("radius", _radius); }

    void Move(Vec3 motion);
    bool IsGrounded() const { return _isGrounded; }  ///< The last move met a floor.

private:
    float _radius = 0.5f;  ///< Metres.
    bool _isGrounded = false;
};

}  // namespace Kestrane
