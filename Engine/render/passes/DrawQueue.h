#pragma once

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"
#include "Engine/render/Viewpoint.h"
#include "Engine/render/passes/DrawPurpose.h"

namespace Kestrane {

/// Gathers what the renderers submit for one pass and merges it into few draw calls. Large meshes are drawn from their own
/// buffers; small ones, skinned ones and generated geometry are moved to world space here and share one stream.
class DrawQueue {
public:
    /// One draw call.
    struct Batch {
        const Material* material = nullptr;
        RenderProperties properties;
        const Mesh* mesh = nullptr;  ///< Null for the stream.
        Mat4 model{1};
        int firstIndex = 0;
        int indexCount = 0;
        float distance = 0;  ///< Metres from the viewpoint.
    };

    /// World-space triangles. The vertices are kept for the frame's later passes, which draw much of the same; each pass adds its
    /// own indices, counted from the first of the frame's vertices.
    struct Stream {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    using Materials = std::span<const Material* const>;  ///< One for each sub-mesh.

    DrawQueue();
    ~DrawQueue();

    /// `sees` tells whether the pass may see a box in the world, for leaving out the chunks of large meshes; until `Finish`.
    void Begin(const Viewpoint& viewpoint, DrawPurpose purpose, std::function<bool(const Bounds&)> sees = {});
    const Viewpoint& From() const { return _viewpoint; }
    DrawPurpose Purpose() const { return _purpose; }

    /// Sets what the geometry added next is drawn with.
    void SetSource(const RenderProperties& properties, const Bounds& worldBounds);
    /// The box around the geometry added since `SetSource`, as drawn: far closer than a skinned renderer's own bounds, which hold
    /// every pose. None while nothing has been added.
    std::optional<Bounds> Added() const;

    // Meshes and materials must live until the batches are drawn.
    void AddMesh(const Mesh& mesh, const Mat4& model, Materials materials);
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> meshToWorldByBone, Materials materials);

    /// Lets `build(Stream&)` append triangles, unless this pass has no use for the material.
    template <class Build>
    void AddGeometry(const Material& material, Build&& build) {
        if (!Wants(material)) return;
        const int first = int(_stream.indices.size());
        const size_t firstVertex = _stream.vertices.size();
        build(_stream);
        AddSpan(firstVertex);
        Add(material, nullptr, Mat4(1), first, int(_stream.indices.size()) - first);
    }

    /// Sorts, merges and uploads. Opaque batches come first, near to far; then blended ones, far to near.
    std::span<const Batch> Finish();
    void Draw(const Batch& batch) const;

private:
    bool Wants(const Material& material) const;
    bool WantsAny(Materials materials) const;
    void Add(const Material& material, const Mesh* mesh, const Mat4& model, int firstIndex, int indexCount);
    void AddStreamedTriangles(const Mesh& mesh, uint32_t firstVertex, Materials materials);
    /// Takes the frame's vertices from `first` on into what `Added` tells.
    void AddSpan(size_t first);
    void MergeIntoBatches(const Batch& item);
    /// Where the mesh's vertices lie, moved to world space, among the frame's vertices: moved now unless an earlier pass has.
    struct Baked {
        uint32_t firstVertex;
        Vec3 low, high;  ///< Round the vertices.
    };
    const Baked& BakedMesh(const Mesh& mesh, const Mat4& model);
    const Baked& BakedSkin(const Mesh& mesh, std::span<const Mat4> meshToWorldByBone);
    Baked Bake(size_t firstVertex) const;
    /// Drops the vertices of the last frame and moves on to storage that its drawing has let go.
    void StartFrame();
    void UploadNewVertices();

    Viewpoint _viewpoint;
    DrawPurpose _purpose = DrawPurpose::Picture;
    std::function<bool(const Bounds&)> _sees;
    RenderProperties _properties;
    float _distance = 0;
    float _radius = 0;
    Vec3 _addedLow{0}, _addedHigh{0};

    Stream _stream;
    std::vector<Batch> _opaque;
    std::vector<Batch> _blended;
    std::vector<Batch> _batches;
    std::vector<uint32_t> _batchedIndices;
    /// A mesh as an earlier pass of this frame moved it to world space, and where among the frame's vertices.
    struct MeshPlacement {
        const Mesh* mesh;
        uint64_t revision;
        Mat4 model;
        bool operator==(const MeshPlacement&) const = default;
    };
    struct HashPlacement {
        size_t operator()(const MeshPlacement& placement) const;
    };
    struct SkinPlacement {
        const Mesh* mesh;
        uint64_t revision;
        std::vector<Mat4> pose;
        Baked baked;
    };
    int64_t _frame = -1;
    std::unordered_map<MeshPlacement, Baked, HashPlacement> _bakedMeshes;
    std::vector<SkinPlacement> _bakedSkins;

    /// Kept storage, written in turn so that geometry made anew every frame takes no fresh memory; storage that the graphics
    /// processor may still be reading gets fresh memory instead. The frame's vertices go into one of a few, each pass adding only
    /// what is new to it, and each pass's indices into one of several.
    struct Fenced;
    struct VerticesOnGpu;
    struct IndicesOnGpu;
    std::vector<VerticesOnGpu> _verticesOnGpu;
    std::vector<IndicesOnGpu> _indicesOnGpu;
    size_t _verticesInUse = 0;
    size_t _indicesInUse = 0;
};

}  // namespace Kestrane
