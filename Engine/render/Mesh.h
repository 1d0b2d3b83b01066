#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/core/Fields.h"

namespace Kestrane {

class VertexArray;

/// A colour as the screen shows it (sRGB), one byte a channel.
using PackedColor = glm::u8vec4;

PackedColor PackColor(const Color& color);

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    PackedColor color{255};
    Vec2 uv{0};

    static std::unique_ptr<VertexArray> CreateArray();
};

/// A run of a mesh's indices drawn with one material.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
    std::string material = "Lit";  ///< Names `Materials/<material>.json`, for renderers that set none of their own.
};

/// Triangles of a sub-mesh that lie together, which a pass leaves out when it sees none of them.
struct MeshChunk {
    int firstIndex = 0;
    int indexCount = 0;
    Bounds bounds;  ///< In the mesh's space.
};

/// The bones that carry one vertex; the weights add up to 1, heaviest first.
struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

struct SkinBone {
    std::string name;
    Mat4 meshToBone{1};  ///< In the pose in which the mesh was modelled.
};

/// One colour of a model and what to paint it instead.
struct PaletteSwap {
    Color from;
    Color to;

    void Describe(Fields& fields) { fields("from", from)("to", to); }
};

/// Indexed triangles; cross(b - a, c - a) points out of each one's front. Fill it, call `Finish`, then share it.
/// As an asset it is "Models/File.glb#Name", or "Models/File.glb" for the file's first mesh.
class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<BoneWeights> weights;  ///< One for each vertex of a skinned mesh.
    std::vector<SkinBone> bones;

    static std::shared_ptr<Mesh> Load(const std::string& path);

    /// The unit shapes, centred on the origin; as assets "Quad" (facing -z), "Cube" and "Sphere".
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere();

    /// Appends triangles over the existing vertices as a new sub-mesh.
    void AddSubMesh(std::span<const uint32_t> triangles, std::string material = "Lit");
    /// Call after every edit. A mesh without sub-meshes gets one over all its indices. A large sub-mesh that is not skinned has its
    /// triangles reordered into chunks, each from a cell of a grid across the mesh.
    void Finish();
    void RecalculateNormals();

    /// Moves a copy of the vertices by their bones, given one matrix for each bone.
    void Skin(std::span<const Mat4> pose, std::span<Vertex> copy) const;
    /// A copy in which each swap's colour, also where it was shaded darker or lighter, is replaced.
    std::shared_ptr<Mesh> Recolored(std::span<const PaletteSwap> palette) const;

    const Bounds& LocalBounds() const { return _bounds; }
    /// Changes with each `Finish`, and is kept by a copy: the same number means the same triangles.
    uint64_t Revision() const { return _revision; }
    /// In order; empty for a sub-mesh too small to be split.
    std::span<const MeshChunk> Chunks(size_t subMesh) const {
        return subMesh < _chunks.size() ? _chunks[subMesh] : std::span<const MeshChunk>();
    }
    /// Uploaded on first use.
    const VertexArray& OnGpu() const;

private:
    void SplitIntoChunks();

    Bounds _bounds;
    uint64_t _revision = 0;
    std::vector<std::vector<MeshChunk>> _chunks;
    mutable std::shared_ptr<VertexArray> _onGpu;
};

}  // namespace Kestrane
