#pragma once

#include "Engine/render/MeshRenderer.h"

namespace Kestrane {

/// Draws a mesh bent by bones. They are found by name, below the nearest ancestor that has them, so a part from any file made for
/// the same rig can be swapped in. A mesh without bones is drawn rigid.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The mesh as it is posed now, without bones, in this object's space.
    std::shared_ptr<Mesh> Bake() const;

    /// In the order of the mesh's bones.
    const std::vector<Ref<SceneObject>>& Bones() const {
        if (_bones.empty() && HasBones()) FindBones();
        return _bones;
    }

    /// Generous: it holds any pose.
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
    /// None while it has bones, which move it from frame to frame.
    std::optional<uint64_t> ShadowShape() const override { return HasBones() ? std::nullopt : MeshRenderer::ShadowShape(); }

protected:
    void OnMeshChanged() override { _bones.clear(); }

private:
    bool HasBones() const { return GetMesh() && !GetMesh()->weights.empty(); }
    void FindBones() const;
    Mat4 MeshToWorld(size_t bone) const;
    std::vector<Mat4> Pose() const;

    mutable std::vector<Ref<SceneObject>> _bones;  ///< Found on first use.
};

}  // namespace Kestrane
