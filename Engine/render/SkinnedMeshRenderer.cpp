/*
 * Draws and bakes a mesh deformed by scene objects that are matched to its bones by name. The
 * objects are looked up on first use, and each pose is computed from their current matrices. A
 * mesh without bones is drawn as a plain one.
 */
#include "Engine/render/SkinnedMeshRenderer.h"

#include "Engine/render/passes/DrawQueue.h"

namespace Kestrane {

void SkinnedMeshRenderer::FindBones() const {
    const std::vector<SkinBone>& bones = GetMesh()->bones;
    const SceneObject* rig = &Object();
    while (rig->Parent() && !rig->Find(bones.front().name)) rig = rig->Parent();
    // A bone that is not found is kept as null, so that indices stay in step with the mesh's
    // bones.
    for (const SkinBone& bone : bones) _bones.emplace_back(rig->Find(bone.name));

    if (const auto missing = std::ranges::find_if(_bones, std::logical_not{}); missing != _bones.end())
        Log::Error(
            fmt::format("{}: mesh \"{}\" finds no bone \"{}\"", Object().Path(), GetMesh()->name, bones[missing - _bones.begin()].name));
}

Mat4 SkinnedMeshRenderer::MeshToWorld(size_t bone) const {
    if (_bones.empty()) FindBones();
    // A missing bone falls back to the object's own matrix.
    return _bones[bone] ? _bones[bone]->WorldMatrix() * GetMesh()->bones[bone].meshToBone : Object().WorldMatrix();
}

std::vector<Mat4> SkinnedMeshRenderer::Pose() const {
    std::vector<Mat4> pose(GetMesh()->bones.size());
    for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = MeshToWorld(bone);
    return pose;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!HasBones()) return MeshRenderer::WorldBounds();
    const Mesh& mesh = *GetMesh();
    // A generous estimate that spares skinning every vertex: a box round one vertex, carried by
    // its first bone. A mesh of size (3, 4, 0) has a diagonal of 5, so the box gets 15 on each
    // axis.
    const Bounds roundOneVertex{mesh.vertices.front().position, Vec3(3 * glm::length(mesh.LocalBounds().size))};
    return roundOneVertex.Transformed(MeshToWorld(mesh.weights.front().bones[0]));
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
    if (!HasBones()) return MeshRenderer::Submit(queue);
    queue.AddSkinnedMesh(DrawnMesh(), Pose(), DrawnMaterials());
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::Bake() const {
    auto baked = std::make_shared<Mesh>(*GetMesh());
    if (HasBones()) {
        std::vector<Mat4> pose = Pose();
        // The pose leads to world space, but a baked mesh belongs in the object's space, so the
        // object's matrix is taken out again.
        for (Mat4& bone : pose) bone = glm::inverse(Object().WorldMatrix()) * bone;
        GetMesh()->Skin(pose, baked->vertices);
    }
    // The vertices are already deformed; without weights and bones the copy is a plain mesh.
    baked->weights.clear();
    baked->bones.clear();
    baked->Finish();
    return baked;
}

}  // namespace Kestrane
