#include "Engine/render/MeshRenderer.h"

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

void MeshRenderer::Submit(DrawQueue& queue) { queue.AddMesh(DrawnMesh(), Object().WorldMatrix(), DrawnMaterials()); }

const Mesh& MeshRenderer::DrawnMesh() {
    if (!_palette.empty() && !_recolored) _recolored = _mesh->Recolored(_palette);
    return _recolored ? *_recolored : *_mesh;
}

std::span<const Material* const> MeshRenderer::DrawnMaterials() {
    for (size_t i = _drawnMaterials.size(); i < _mesh->subMeshes.size(); ++i) {
        const Material* own = _materials.empty() ? nullptr : _materials[std::min(i, _materials.size() - 1)].Get();
        _drawnMaterials.push_back(own ? own : MaterialNamed(_mesh->subMeshes[i].material).Get());
    }
    return std::span(_drawnMaterials).first(_mesh->subMeshes.size());
}

}  // namespace Kestrane
