/*
 * Links a bone's collider to its hit zone: enabling registers the pair with `CollisionProvider`,
 * and disabling removes it.
 */
#include "Scripts/match/characters/BodyPartHandler.h"

#include "Engine/physics/Collider.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/characters/CollisionProvider.h"

namespace Kestrane {

Body* BodyPartHandler::GetBody() const { return Object().GetComponentInParent<Body>(); }

Collider* BodyPartHandler::GetCollider() const { return GetComponent<Collider>(); }

void BodyPartHandler::OnEnable() {
    // A zone with no `Body` above it stays out of the lookup.
    if (GetBody()) CollisionProvider::Register(GetCollider(), *this);
}

void BodyPartHandler::OnDisable() { CollisionProvider::UnRegister<BodyPartHandler>(GetCollider()); }

}  // namespace Kestrane
