#pragma once

#include "Engine/core/Math.h"

namespace Kestrane {

/// What a bullet or a blast can strike, besides bodies and fracture chunks: a component beside a rigid body.
class IHitable {
public:
    virtual void Hit(Vec3 point, Vec3 force) = 0;

protected:
    ~IHitable() = default;
};

}  // namespace Kestrane
