#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/types/CombatTypes.h"

namespace Kestrane {

class Body;
class Collider;

/// The hit zone of one bone, beside its rigid body and collider. While enabled, `CollisionProvider` finds it by that collider.
class BodyPartHandler : public Component {
public:
    BodyPart bodyPart = BodyPart::Body;
    float damageModifier = 1;  ///< Factor on a bullet's damage.

    void Describe(Fields& fields) override { fields("BodyPart", bodyPart)("DamageModifier", damageModifier); }

    /// The nearest one above; null on a figure that is only for show.
    Body* GetBody() const;
    Collider* GetCollider() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrane
