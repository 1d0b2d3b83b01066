/*
 * Builds breakable props: a mesh is cut into chunk meshes, each becomes a child object, and a
 * `ChunkGraphManager` on the root receives the mass and joint strength. `Fracture` does this in
 * place, and the copy and preview functions run it on a copy of their source. A preview starts in
 * `CreateFracturedPreviewOf`, can be spread out with `UpdatePreviewDistance`, and ends in
 * `FinalizeFracturedPreview` or `CleanUpPreview`. Previews are found again by name, so the names
 * tie these steps together.
 */
#include "Scripts/match/fracture/authoring/Shardwright.h"

#include "Engine/render/RenderAssets.h"
#include "Engine/render/SkinnedMeshRenderer.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/fracture/authoring/ChunkDistancePreview.h"
#include "Scripts/match/fracture/authoring/ConvexMeshUtils.h"
#include "Scripts/match/fracture/authoring/MeshConversion.h"

namespace Kestrane {
namespace {

constexpr std::string_view PreviewWord = "Preview", VisualizationWord = "Visualization";

// For a source called Crate this gives Crate_Fractured, or Crate_FracturedPreview with the word.
// Creating and cleaning up must build the same name, or old previews stay in the scene.
std::string FracturedName(const SceneObject& source, std::string_view word = "") {
    return fmt::format("{}{}{}", source.Name(), Shardwright::k_FracturedObjectPostfix, word);
}

FractureTool ToolFor(const Mesh& mesh, const FractureParameters& parameters) {
    // Cutting and visualising both get their tool here, so a fixed seed starts them alike. Without
    // one they agree only if made within the same second.
    FractureTool tool(ToCutMesh(mesh), uint32_t(parameters.seed.value_or(Shardwright::Seed())));
    tool.SetRemoveIslands(parameters.enableIslands);
    return tool;
}

void AddHullCollider(SceneObject& object) {
    // Needs a `MeshRenderer` already on the object, since the collider takes its mesh.
    object.AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.SetMesh(object.GetComponent<MeshRenderer>()->GetMesh()); });
}

void Configure(ChunkGraphManager& manager, const FractureParameters& parameters) {
    manager.totalMass = parameters.totalObjectMass;
    manager.jointBreakForce = parameters.jointBreakForce;
}

/// A new object that looks and collides like the source.
SceneObject& CopyOf(const SceneObject& source, std::string name) {
    SceneObject& copy = SceneObject::Create(std::move(name));
    copy.SetLayer(source.Layer());
    copy.SetPositionAndRotation(source.Position(), source.Rotation());
    copy.SetLocalScale(source.LocalScale());
    Asset<Material> material;
    // A skinned source is copied in its present pose, as a plain mesh. Without a mesh the copy
    // stays bare, and `Fracture` then leaves it so.
    if (const Asset<Mesh> mesh = Shardwright::GetMesh(source, material)) {
        auto& renderer = copy.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterials(source.GetComponent<MeshRenderer>()->Materials());
        // The collider is built from the mesh, whatever shape the source's own has.
        if (source.GetComponent<Collider>()) AddHullCollider(copy);
    }
    return copy;
}

}  // namespace

int Shardwright::FractureLayer() {
    try {
        return LayerIndex(k_FractureLayerName);
    } catch (const JsonError&) {
        Log::Error("[Shardwright] No FractureChunk layer has been found. Please add it to the Layers panel.");
        return -1;
    }
}

int Shardwright::Seed() { return int(Time::RealNow()); }

bool Shardwright::IsFracturable(const SceneObject& object) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    // Everything on the chunk layer is refused, whether a chunk or not, as are props already
    // fractured and the chunks of a preview.
    return object.Tag() != NotEditableTag && object.Layer() != FractureLayer() && !object.GetComponent<ChunkGraphManager>() &&
           !object.GetComponent<ChunkDistancePreview>() && renderer && renderer->GetMesh();
}

Asset<Mesh> Shardwright::GetMesh(const SceneObject& object, Asset<Material>& outsideMaterial) {
    const auto* skinned = object.GetComponent<SkinnedMeshRenderer>();
    const MeshRenderer* renderer = skinned ? skinned : object.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        Log::Error(fmt::format("{} {} has no mesh.", k_LogPrefix, object.Name()));
        return {};
    }
    const auto& materials = renderer->Materials();
    outsideMaterial = materials.empty() ? MaterialNamed(renderer->GetMesh()->subMeshes.at(0).material) : materials.front();
    return skinned ? Asset<Mesh>(skinned->Bake()) : renderer->GetMesh();
}

std::vector<std::shared_ptr<Mesh>> Shardwright::CreateChunks(const Mesh& mesh, const FractureParameters& parameters) {
    FractureTool tool = ToolFor(mesh, parameters);
    parameters.ApplyParamsTo(tool);
    std::vector<std::shared_ptr<Mesh>> chunks;
    for (const CutMesh& chunk : tool.Chunks()) chunks.push_back(ToChunkMesh(chunk, mesh));
    return chunks;
}

SceneObject& Shardwright::AddChunkObject(SceneObject& root, const Asset<Mesh>& mesh, int number) {
    SceneObject& chunk = SceneObject::Create(fmt::format("{}_Chunk{}", root.Name(), number), &root);
    // `FractureLayer` gives -1 when the layer is missing; layer 0 then stands in, so the chunk is
    // still made.
    chunk.SetLayer(std::max(0, FractureLayer()));
    chunk.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetMesh(mesh); });
    return chunk;
}

void Shardwright::CreateColliderForChunk(SceneObject& chunk) {
    UseVHACDColliders ? ConvexMeshUtils::AttachApproximateConvexMeshCollidersTo(chunk) : AddHullCollider(chunk);
}

void Shardwright::Fracture(SceneObject& object, const FractureParameters& parameters, bool isPreview, bool bypassColliderGeneration) {
    Asset<Material> outside;
    const Asset<Mesh> mesh = GetMesh(object, outside);
    if (!mesh) return;
    object.SetActive(true);
    int number = 0;
    for (const auto& chunkMesh : CreateChunks(*mesh, parameters)) {
        SceneObject& chunk = AddChunkObject(object, chunkMesh, number++);
        // In the order of the sub-meshes from `ToChunkMesh`: the outside first, the cut faces
        // second.
        chunk.GetComponent<MeshRenderer>()->SetMaterials({outside, parameters.insideMaterial ? parameters.insideMaterial : outside});
        // Comes ahead of the node, whose `GetCollider` takes the first collider in its list and
        // throws when there is none.
        if (!bypassColliderGeneration) CreateColliderForChunk(chunk);
        isPreview ? void(chunk.AddComponent<ChunkDistancePreview>()) : void(chunk.AddComponent<ChunkNode>());
    }
    object.AddComponent<ChunkGraphManager>([&](ChunkGraphManager& manager) {
        Configure(manager, parameters);
        manager.SetEnabled(!isPreview);  // falling asleep would show the intact mesh over the preview
    });
}

SceneObject& Shardwright::CreateFracturedCopyOf(const SceneObject& object, const FractureParameters& parameters) {
    SceneObject& copy = CopyOf(object, FracturedName(object));
    Fracture(copy, parameters);
    return copy;
}

SceneObject& Shardwright::CreateFracturedPreviewOf(SceneObject& object, const FractureParameters& parameters, bool previewColliders) {
    // Has to run before the copy is made: the new preview bears the very name that is searched for
    // and would be destroyed too.
    CleanUpPreview(object, false);
    SceneObject& preview = CopyOf(object, FracturedName(object, PreviewWord));
    Fracture(preview, parameters, true, !previewColliders);
    return preview;
}

void Shardwright::UpdatePreviewDistance(SceneObject& preview, float distance) {
    for (ChunkDistancePreview* chunk : preview.GetComponentsInChildren<ChunkDistancePreview>()) chunk->UpdatePreview(distance);
}

void Shardwright::FinalizeFracturedPreview(SceneObject& preview, const FractureParameters& parameters) {
    preview.SetActive(true);
    // The chunks go back to their assembled places while the markers, which hold those places,
    // still exist. Nodes are joined to the pieces they touch, so this must also precede `Init`.
    UpdatePreviewDistance(preview, 0);
    for (SceneObject* chunk : preview.Children()) {
        if (auto* marker = chunk->GetComponent<ChunkDistancePreview>()) marker->DestroyComponent();
        if (!chunk->GetComponent<Collider>()) CreateColliderForChunk(*chunk);
        chunk->GetOrAddComponent<ChunkNode>();
    }
    if (!preview.GetComponent<Collider>()) AddHullCollider(preview);
    auto& manager = preview.GetOrAddComponent<ChunkGraphManager>();
    // The parameters may differ from those of the preview: a new mass and joint strength take
    // effect here, but the chunks are not cut again.
    Configure(manager, parameters);
    manager.Init();
    manager.SetEnabled(true);
    preview.GetComponent<MeshRenderer>()->SetEnabled(true);
    // Only the last occurrence goes, so PreviewBox_FracturedPreview becomes PreviewBox_Fractured.
    // Without the word, `CleanUpPreview` no longer matches the finished prop and leaves it alone.
    if (const size_t at = preview.Name().rfind(PreviewWord); at != std::string::npos)
        preview.SetName(std::string(preview.Name()).erase(at, PreviewWord.size()));
}

void Shardwright::CleanUpPreview(SceneObject& source, bool leaveSourceObjectEnabled) {
    const std::string preview = FracturedName(source, PreviewWord), visualization = FracturedName(source, VisualizationWord);
    for (SceneObject* object : Scenes::Active().Children()) {
        if (object->Name() != preview && object->Name() != visualization) continue;
        object->SetActive(false);
        object->Destroy();
    }
    // Runs even when nothing was found, so a call with false also serves to hide the source before
    // a new preview.
    source.SetActive(leaveSourceObjectEnabled);
}

SceneObject* Shardwright::CreateFractureVisualizationOf(SceneObject& object, const FractureParameters& parameters, const Prefab<>& point) {
    Asset<Material> material;
    const Asset<Mesh> mesh = GetMesh(object, material);
    if (!mesh) return nullptr;
    // Reached only with a mesh, so a call that fails leaves the source active and any earlier
    // preview in place.
    CleanUpPreview(object, false);
    SceneObject& visualization = SceneObject::Create(FracturedName(object, VisualizationWord));
    FractureTool tool = ToolFor(*mesh, parameters);
    // Absent sites count as none and leave an object without markers. The tag makes
    // `IsFracturable` refuse the markers.
    for (const Vec3& site : parameters.GetFractureSitesGenerator(tool).value_or(std::vector<Vec3>{}))
        point.Instantiate(site, Quat{}, &visualization).SetTag(std::string(NotEditableTag));
    // Moved only once the markers are in: sites are in the mesh's space, which matches the world's
    // while the parent is at the origin, and the children then follow it.
    visualization.SetPositionAndRotation(object.Position(), object.Rotation());
    return &visualization;
}

}  // namespace Kestrane
