#pragma once

#include <span>
#include <vector>

#include "Engine/render/Mesh.h"
#include "Engine/render/Renderer.h"

namespace Kestrane {

/// Draws a mesh at its object: `"MeshRenderer": {"mesh": "Models/Props/Barrel.glb"}`. Small meshes that share a material and
/// properties cost one draw call between them.
class MeshRenderer : public Renderer {
public:
    bool castShadows = true;

    void Describe(Fields& fields) override;

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<Mesh> mesh);

    /// One for each sub-mesh, the last standing for any further ones. With none, each sub-mesh has the material that it names.
    const std::vector<Asset<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Asset<Material>> materials);
    void SetPalette(std::vector<PaletteSwap> palette);

    Bounds WorldBounds() const override;
    bool DrawsFor(DrawPurpose purpose) const override { return _mesh && (castShadows || purpose != DrawPurpose::Shadow); }
    void Submit(DrawQueue& queue) override;
    /// The mesh, where it is and its materials.
    std::optional<uint64_t> ShadowShape() const override;

protected:
    virtual void OnMeshChanged() {}

    /// The mesh in its palette's colours, and a material for each of its sub-meshes.
    const Mesh& DrawnMesh();
    std::span<const Material* const> DrawnMaterials();

private:
    Asset<Mesh> _mesh;
    std::vector<Asset<Material>> _materials;
    std::vector<PaletteSwap> _palette;

    std::shared_ptr<Mesh> _recolored;
    std::vector<const Material*> _drawnMaterials;
};

}  // namespace Kestrane
