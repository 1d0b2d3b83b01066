#pragma once

#include "Engine/render/Lighting.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// Gives the world its sun, sky and haze while it is enabled; the one enabled last counts. Its fields are those of `Lighting`.
class Environment : public Component {
public:
    Lighting lighting;

    void Describe(Fields& fields) override { lighting.Describe(fields); }

    /// A clear noon when no environment is enabled.
    static const Lighting& Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrane
