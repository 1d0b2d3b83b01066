/*
 * Hands a mesh to the draw queue with its placement and one material per sub-mesh, and digests the
 * same inputs for the shadow map. The recoloured mesh and the list of material pointers are
 * caches, filled when first drawn and dropped by the setters whose input they depend on.
 */
#include "Engine/render/MeshRenderer.h"

#include <bit>

#include "Engine/render/RenderAssets.h"
#include "Engine/render/passes/DrawQueue.h"

namespace Kestrane {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh)("materials", _materials)("palette", _palette)("castShadows", castShadows);
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
    _mesh = std::move(mesh);
    _recolored.reset();
    _drawnMaterials.clear();
    OnMeshChanged();
}

void MeshRenderer::SetMaterials(std::vector<Asset<Material>> materials) {
    _materials = std::move(materials);
    _drawnMaterials.clear();
}

void MeshRenderer::SetPalette(std::vector<PaletteSwap> palette) {
    _palette = std::move(palette);
    _recolored.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{Object().Position()};
}

// Needs a mesh, since both helpers dereference it unchecked; `DrawsFor` answers false without one.
void MeshRenderer::Submit(DrawQueue& queue) { queue.AddMesh(DrawnMesh(), Object().WorldMatrix(), DrawnMaterials()); }

std::optional<uint64_t> MeshRenderer::ShadowShape() const {
    if (!_mesh) return std::nullopt;
    // FNV-1a over the words of what decides the shape.
    uint64_t digest = 14695981039346656037u;
    const auto mix = [&](uint64_t word) { digest = (digest ^ word) * 1099511628211u; };
    mix(_mesh->Revision());
    const Mat4 world = Object().WorldMatrix();
    for (int column = 0; column < 4; ++column) {
        // The exact bits are mixed in, so even the smallest move changes the digest.
        for (int row = 0; row < 4; ++row) mix(std::bit_cast<uint32_t>(world[column][row]));
    }
    // Materials count by identity: another material changes the digest, an edit inside the same
    // one does not.
    for (const Asset<Material>& material : _materials) mix(reinterpret_cast<uintptr_t>(material.Get()));
    return digest;
}

const Mesh& MeshRenderer::DrawnMesh() {
    if (!_palette.empty() && !_recolored) _recolored = _mesh->Recolored(_palette);
    return _recolored ? *_recolored : *_mesh;
}

std::span<const Material* const> MeshRenderer::DrawnMaterials() {
    // Fills only what the cache still lacks. With materials A and B and four sub-meshes the list
    // becomes A, B, B, B; a null entry falls back to the material that the sub-mesh names.
    for (size_t i = _drawnMaterials.size(); i < _mesh->subMeshes.size(); ++i) {
        const Material* own = _materials.empty() ? nullptr : _materials[std::min(i, _materials.size() - 1)].Get();
        _drawnMaterials.push_back(own ? own : MaterialNamed(_mesh->subMeshes[i].material).Get());
    }
    return std::span(_drawnMaterials).first(_mesh->subMeshes.size());
}

}  // namespace Kestrane
