#pragma once

#include "Engine/render/Mesh.h"
#include "Engine/scene/Template.h"
#include "Scripts/match/fracture/authoring/FractureParameters.h"

namespace Kestrane {

/// Turns an object with a mesh into a breakable prop: a root with the intact mesh and a `ChunkGraphManager`, and a child for each chunk.
/// Cutting is too slow for play; the shipped covers go through `CreateChunks` when the game is built and come back as `BakedChunks`.
struct Shardwright {
    static constexpr std::string_view k_FracturedObjectPostfix = "_Fractured";
    static constexpr std::string_view k_LogPrefix = "[Shardwright]";
    static constexpr std::string_view k_FractureLayerName = "Props";
    static constexpr std::string_view NotEditableTag = "NotEditable";  ///< Marks the helpers of a visualisation.

    static inline bool UseVHACDColliders = false;  ///< Gives each chunk several hulls that follow its hollows, instead of one.

    /// The layer of all chunks; -1, with an error, when it does not exist.
    static int FractureLayer();
    /// Whole seconds since launch: the seed of a cut whose parameters give none.
    static int Seed();

    static bool IsFracturable(const SceneObject& object);
    /// A skinned mesh comes in its present pose. Empty, with an error, when the object has no mesh.
    static Asset<Mesh> GetMesh(const SceneObject& object, Asset<Material>& outsideMaterial);
    static std::vector<std::shared_ptr<Mesh>> CreateChunks(const Mesh& mesh, const FractureParameters& parameters);
    /// A child of `root` that shows the chunk, as yet without collider or node.
    static SceneObject& AddChunkObject(SceneObject& root, const Asset<Mesh>& mesh, int number);
    static void CreateColliderForChunk(SceneObject& chunk);

    static void Fracture(SceneObject& object, const FractureParameters& parameters, bool isPreview = false,
                         bool bypassColliderGeneration = false);
    static SceneObject& CreateFracturedCopyOf(const SceneObject& object, const FractureParameters& parameters);

    // A preview and a visualisation stand in for their source, which is deactivated meanwhile.

    static SceneObject& CreateFracturedPreviewOf(SceneObject& object, const FractureParameters& parameters, bool previewColliders);
    static void UpdatePreviewDistance(SceneObject& preview, float distance);
    static void FinalizeFracturedPreview(SceneObject& preview, const FractureParameters& parameters);
    static void CleanUpPreview(SceneObject& source, bool leaveSourceObjectEnabled);
    /// A copy of `point` at every site; null when the object has no mesh.
    static SceneObject* CreateFractureVisualizationOf(SceneObject& object, const FractureParameters& parameters, const Prefab<>& point);
};

}  // namespace Kestrane
