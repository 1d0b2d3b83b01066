/*
 * Swaps an object's colliders for convex hulls worked out from its own rendered mesh, one collider
 * to a hull.
 */
#include "Scripts/match/fracture/authoring/ConvexMeshUtils.h"

#include "Engine/physics/Collider.h"
#include "Engine/physics/cutting/ConvexDecomposition.h"
#include "Scripts/match/fracture/authoring/MeshConversion.h"
#include "Scripts/match/fracture/authoring/Shardwright.h"

namespace Kestrane {

void ConvexMeshUtils::AttachApproximateConvexMeshCollidersTo(SceneObject& object) {
    Asset<Material> material;
    const Asset<Mesh> mesh = Shardwright::GetMesh(object, material);
    // Checked before anything is removed, so an object without a mesh keeps its old colliders.
    if (!mesh) return;
    for (Collider* old : object.GetComponents<Collider>()) {
        old->SetEnabled(false);
        old->DestroyComponent();
    }
    for (const std::vector<Vec3>& corners : DecomposeIntoConvexHulls(ToCutMesh(*mesh), VHACDResolution)) {
        auto hull = std::make_shared<Mesh>();
        // Only positions are filled in; the hull mesh has no triangles and serves the collider
        // alone.
        for (const Vec3& corner : corners) hull->vertices.push_back({corner});
        object.AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.SetMesh(hull); });
    }
}

}  // namespace Kestrane
