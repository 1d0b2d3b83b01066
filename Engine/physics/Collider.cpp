/*
 * Ties a collider to the scene and answers geometric queries about it. Queries first call Refresh,
 * which rebuilds shape and pose if the object or a field has changed, then work in the shape's own
 * space, often after a cheap test against a bounding sphere. Reattach decides whether the collider
 * is part of a rigid body; a solid one without a body gets a static actor from SyncStaticActor,
 * which spots changes by the revision that Refresh counts.
 */
#include "Engine/physics/Collider.h"

#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/bullet/Simulation.h"

namespace Kestrane {
namespace {

constexpr float ScaleTolerance = 1e-3f;

}  // namespace

void Collider::SetTrigger(bool isTrigger, LayerMask detects) {
    _isTrigger = isTrigger;
    _detects = detects;
    Reattach();
}

void Collider::ForgetOverlaps() { PhysicsWorld::Get().Reporter().ForgetOverlaps(*this); }

Rigidbody* Collider::AttachedRigidbody() const {
    // A trigger has no cached body, so it climbs the parents on each call.
    if (_body) return _body;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (auto* body = object->GetComponent<Rigidbody>(); body && body->IsEnabled()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    Reattach();
}

void Collider::OnDisable() {
    Detach();
    PhysicsWorld::Get().Remove(*this);
}

void Collider::Detach() {
    if (_body) std::exchange(_body, nullptr)->RemovePart(*this);
    _staticActor.reset();
}

void Collider::Reattach() {
    // Cleared for the search, since AttachedRigidbody would otherwise return the old body, and put
    // back afterwards so that Detach can remove the part from it.
    Rigidbody* const before = std::exchange(_body, nullptr);
    Rigidbody* owner = IsActiveAndEnabled() && !_isTrigger ? AttachedRigidbody() : nullptr;
    if (owner && !owner->IsActiveAndEnabled()) owner = nullptr;
    _body = before;
    // With no owner before or after, the code goes on, and Detach drops the static actor.
    if (owner && owner == before) return;
    Detach();
    if ((_body = owner)) _body->AddPart(*this);
}

void Collider::Refresh() const {
    const SceneObject& object = Object();
    if (_shape && _poseVersion == object.PoseVersion()) return;
    if (const Vec3 scale = object.WorldScale(); !_shape || glm::distance(scale, _scale) > ScaleTolerance) {
        // Snapping to exactly 1 lets MeshCollider use its shared hull in spite of rounding in the
        // world scale.
        _scale = glm::distance(scale, Vec3(1)) > ScaleTolerance ? scale : Vec3(1);
        _shape = MakeShape(_scale);
        _offset = _center * _scale + _shape->Offset();
        const auto reach = [&](Vec3 axis) { return std::max(_shape->Reach(axis), _shape->Reach(-axis)); };
        // Length of the half extents: 3 for a box of (1, 2, 2). For round shapes it is larger than
        // needed but still encloses them.
        _reach = glm::length(Vec3(reach(Axis::Right), reach(Axis::Up), reach(Axis::Forward)));
    }
    _pose = {object.Position() + object.Rotation() * _offset, object.Rotation()};
    _poseVersion = object.PoseVersion();
    _bounds.reset();
    ++_revision;
}

void Collider::SyncStaticActor() {
    if (_body || _isTrigger) return;
    Refresh();
    if (!_staticActor) _staticActor = PhysicsWorld::Get().MakeActor(_pose);
    if (!_staticActor->IsPresent() || _staticRevision != _revision) {
        _staticRevision = _revision;
        _staticActor->Teleport(_pose);
        _staticActor->SetParts({{_shape, {}, this}});
    }
    // Set on each call, because a layer can change without a new revision.
    const uint32_t layer = 1u << Object().Layer();
    _staticActor->Configure({.layers = layer, .collidesWith = PhysicsWorld::Get().LayersStopping(layer)});
    _staticActor->SetPresent(true);
}

const Bounds& Collider::WorldBounds() const {
    Refresh();
    if (!_bounds) {
        // The columns are the world axes seen from the shape's space, where Reach expects its
        // direction.
        const glm::mat3 worldAxes = glm::mat3_cast(glm::conjugate(_pose.rotation));
        const auto reach = [&](float sign) {
            return Vec3(_shape->Reach(worldAxes[0] * sign), _shape->Reach(worldAxes[1] * sign), _shape->Reach(worldAxes[2] * sign));
        };
        _bounds = Bounds::FromMinMax(_pose.position - reach(-1), _pose.position + reach(1));
    }
    return *_bounds;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    Refresh();
    const Vec3 local = _pose.ToLocal(point), closest = _shape->ClosestPoint(local);
    // An inside point comes back as it was given, without the rounding of a trip to local space
    // and back.
    return closest == local ? point : _pose.ToWorld(closest);
}

bool Collider::IsWithin(Vec3 point, float distance) const {
    Refresh();
    return glm::distance(point, _pose.position) <= _reach + distance && _shape->IsWithin(_pose.ToLocal(point), distance);
}

std::optional<float> Collider::DistanceIfWithin(Vec3 point, float distance) const {
    Refresh();
    if (glm::distance(point, _pose.position) > _reach + distance) return std::nullopt;
    const Vec3 local = _pose.ToLocal(point);
    const std::optional<Vec3> closest = _shape->ClosestIfWithin(local, distance);
    if (!closest) return std::nullopt;
    return glm::distance(point, *closest == local ? point : _pose.ToWorld(*closest));
}

bool Collider::Overlaps(const Collider& other) const {
    Refresh();
    other.Refresh();
    return glm::distance(_pose.position, other._pose.position) <= _reach + other._reach && WorldBounds().Intersects(other.WorldBounds()) &&
           ShapesOverlap(*_shape, _pose, *other._shape, other._pose);
}

std::optional<RaycastHit> Collider::Sweep(const Ray& ray, float radius, float maxDistance) {
    Refresh();
    const Vec3 nearest = ray.At(Clamp(glm::dot(_pose.position - ray.origin, ray.direction), 0, maxDistance));
    if (glm::distance(nearest, _pose.position) > _reach + radius) return std::nullopt;
    // A rigid pose keeps lengths, so the distance found in local space holds in the world too.
    const auto touch = _shape->Sweep(_pose.ToLocal(ray.origin), radius, glm::conjugate(_pose.rotation) * ray.direction, maxDistance);
    if (!touch) return std::nullopt;
    return RaycastHit{this, AttachedRigidbody(), _pose.ToWorld(touch->point), _pose.rotation * touch->normal, touch->distance};
}

}  // namespace Kestrane
