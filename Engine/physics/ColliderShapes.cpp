/*
 * Turns a collider's fields and world scale into a ConvexShape, and describes those fields. Boxes,
 * spheres and capsules are symmetric, so the signs of the scale are dropped; mesh points are
 * scaled before their hull is built, so mirroring works.
 */
#include <map>

#include "Engine/physics/Collider.h"
#include "Engine/physics/ConvexShape.h"
#include "Engine/render/Mesh.h"

namespace Kestrane {
namespace {

struct SharedHulls {
    // Weak keys do not keep a mesh alive, and comparison by owner keeps their order stable after
    // the mesh has expired.
    std::map<std::weak_ptr<Mesh>, std::shared_ptr<const ConvexShape>, std::owner_less<>> byMesh;
};

std::shared_ptr<const ConvexShape> HullOf(const Mesh& mesh, Vec3 scale) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position * scale);
    return ConvexShape::Hull(points);
}

}  // namespace

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

std::shared_ptr<const ConvexShape> BoxCollider::MakeShape(Vec3 scale) const { return ConvexShape::Box(glm::abs(_size * scale) / 2.0f); }

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

std::shared_ptr<const ConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    // The largest scale wins: radius 0.5 at (1, 2, -3) gives 1.5.
    return ConvexShape::Capsule(_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 0, 0);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius)("height", _height)("direction", _direction);
}

std::shared_ptr<const ConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int axis = int(_direction);
    scale = glm::abs(scale);
    const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Half the length between the cap centres: height 2 and radius 0.5 give 0.5. A capsule too
    // short for its radius becomes a sphere.
    return ConvexShape::Capsule(radius, std::max(0.0f, _height * scale[axis] / 2 - radius), axis);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", _mesh);
}

std::shared_ptr<const ConvexShape> MeshCollider::MakeShape(Vec3 scale) const {
    if (!_mesh) return ConvexShape::Hull({});
    if (scale != Vec3(1)) return HullOf(*_mesh, scale);
    auto& hulls = AppOwned<SharedHulls>().byMesh;
    if (const auto known = hulls.find(_mesh.Shared()); known != hulls.end()) return known->second;
    // Expired meshes are dropped on a miss, just before the map grows.
    std::erase_if(hulls, [](const auto& entry) { return entry.first.expired(); });
    return hulls[_mesh.Shared()] = HullOf(*_mesh, scale);
}

}  // namespace Kestrane
