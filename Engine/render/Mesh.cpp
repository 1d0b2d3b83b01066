/*
 * Builds meshes, prepares them for drawing and derives changed copies. Filling the vertices,
 * indices and sub-meshes comes first; Finish then computes the bounds, takes a new revision
 * number, reorders large sub-meshes into chunks and drops the old GPU copy, which OnGpu uploads
 * again when next asked. Skin and Recolored leave the mesh itself alone: one works on the caller's
 * vertices, the other on a new Mesh.
 */
#include "Engine/render/Mesh.h"

#include <atomic>
#include <cmath>

#include "Engine/render/gl/Buffer.h"

namespace Kestrane {
namespace {

constexpr float SameHue = 0.9993f;      ///< Least cosine between two colours that are shades of one another.
constexpr float ShadeRange = 1.5f;      ///< Largest ratio of their brightnesses.
constexpr int ChunkedTriangles = 1024;  ///< A sub-mesh with more is split into chunks.
constexpr int ChunkGrid = 8;            ///< Cells across the mesh's width and as many along its depth.

void AddFace(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up) {
    const auto first = uint32_t(mesh.vertices.size());
    // v = 0 is the top edge, so the corners run bottom left, top left, top right, bottom right,
    // which makes the triangles face along cross(up, right).
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)})
        mesh.vertices.push_back(
            {.position = centre + right * (uv.x - 0.5f) + up * (0.5f - uv.y), .normal = glm::cross(up, right), .uv = uv});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

PackedColor Swapped(PackedColor color, std::span<const PaletteSwap> palette) {
    const Vec3 shown(color);
    for (const PaletteSwap& swap : palette) {
        const Vec3 from(PackColor(swap.from));
        // Black on either side gives 0, infinity or NaN, which fails the range test before
        // `normalize` can divide by zero.
        const float shade = glm::length(shown) / glm::length(from);
        // The shade carries over: with a swap from (200, 100, 50) to (50, 100, 250), a vertex of
        // (160, 80, 40) has shade 0.8 and becomes (40, 80, 200).
        if (shade < ShadeRange && shade > 1 / ShadeRange && glm::dot(glm::normalize(shown), glm::normalize(from)) >= SameHue)
            return PackedColor(glm::min(glm::round(Vec3(PackColor(swap.to)) * shade), 255.0f), color.a);
    }
    return color;
}

}  // namespace

PackedColor PackColor(const Color& color) {
    // The added half makes the cut to bytes round: 0.5 gives 127.5 + 0.5 = 128.
    return PackedColor(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::unique_ptr<VertexArray> Vertex::CreateArray() {
    return std::make_unique<VertexArray>(sizeof(Vertex), std::initializer_list<VertexAttribute>{
                                                             {3, GL_FLOAT, offsetof(Vertex, position)},
                                                             {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                             {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                         });
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, Vec3(0), {1, 0, 0}, {0, 1, 0});
    mesh->Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal(0), up(0);
            normal[axis] = side;
            // `up` must not lie along the normal, or their cross product would be zero; the y
            // faces therefore use z.
            up[axis == 1 ? 2 : 1] = 1;
            AddFace(*mesh, normal * 0.5f, glm::cross(normal, up), up);
        }
    }
    mesh->Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    constexpr uint32_t Sides = 16, Rings = 10;
    auto mesh = std::make_shared<Mesh>();
    for (uint32_t ring = 0; ring <= Rings; ++ring) {
        // Runs to Sides inclusive: the seam's vertices are doubled, so that u can be 0 on one and
        // 1 on the other.
        for (uint32_t side = 0; side <= Sides; ++side) {
            const Vec2 uv(float(side) / Sides, float(ring) / Rings);
            const Vec2 angle = glm::radians(uv * Vec2(360, 180));
            const Vec3 normal(std::cos(angle.x) * std::sin(angle.y), std::cos(angle.y), std::sin(angle.x) * std::sin(angle.y));
            const auto here = uint32_t(mesh->vertices.size()), below = here + Sides + 1;
            mesh->vertices.push_back({.position = normal * 0.5f, .normal = normal, .uv = uv});
            if (ring < Rings && side < Sides)
                mesh->indices.insert(mesh->indices.end(), {here, here + 1, below + 1, here, below + 1, below});
        }
    }
    mesh->Finish();
    return mesh;
}

void Mesh::AddSubMesh(std::span<const uint32_t> triangles, std::string material) {
    subMeshes.push_back({int(indices.size()), int(triangles.size()), std::move(material)});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
}

void Mesh::Finish() {
    if (subMeshes.empty()) subMeshes.push_back({.indexCount = int(indices.size())});
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _bounds = Bounds::FromMinMax(low, high);
    static std::atomic<uint64_t> revisions;
    // One counter serves all meshes and starts at 1, so 0 means never finished.
    _revision = ++revisions;
    SplitIntoChunks();
    _onGpu.reset();
}

void Mesh::SplitIntoChunks() {
    _chunks.assign(subMeshes.size(), {});
    if (!weights.empty()) return;  // A skinned mesh moves away from its rest pose.
    // The minimum size avoids a division by zero for a mesh that is flat along x or z.
    const Vec2 low(_bounds.Min().x, _bounds.Min().z), size = glm::max(Vec2(_bounds.size.x, _bounds.size.z), Vec2(1e-3f));
    for (size_t sub = 0; sub < subMeshes.size(); ++sub) {
        const int first = subMeshes[sub].firstIndex, triangles = subMeshes[sub].indexCount / 3;
        if (triangles < ChunkedTriangles) continue;
        const auto corner = [&](int triangle, int k) -> const Vec3& { return vertices[indices[first + triangle * 3 + k]].position; };
        std::vector<std::pair<int, int>> cells;  // cell, triangle
        for (int triangle = 0; triangle < triangles; ++triangle) {
            const Vec3 centre = (corner(triangle, 0) + corner(triangle, 1) + corner(triangle, 2)) / 3.0f;
            // The far edge lands on 8 and is clamped to 7. On a mesh 16 metres wide, a centre 5
            // metres in falls at 5 / 16 * 8 = 2.5, cell 2.
            const glm::ivec2 cell = glm::clamp(glm::ivec2((Vec2(centre.x, centre.z) - low) / size * float(ChunkGrid)), 0, ChunkGrid - 1);
            cells.emplace_back(cell.x * ChunkGrid + cell.y, triangle);  // runs along z, down which the cameras look
        }
        std::ranges::stable_sort(cells, {}, &std::pair<int, int>::first);

        // A separate list, because `corner` still looks up triangles by their old places in
        // `indices`.
        std::vector<uint32_t> sorted;
        sorted.reserve(size_t(triangles) * 3);
        for (size_t i = 0; i < cells.size(); ++i) {
            // Sorting put a cell's triangles side by side, so a new number starts a chunk; empty
            // cells get none.
            if (i == 0 || cells[i].first != cells[i - 1].first)
                _chunks[sub].push_back({.firstIndex = first + int(sorted.size()), .bounds = Bounds{corner(cells[i].second, 0), Vec3(0)}});
            for (int k = 0; k < 3; ++k) {
                sorted.push_back(indices[first + cells[i].second * 3 + k]);
                _chunks[sub].back().bounds.Encapsulate(corner(cells[i].second, k));
            }
            _chunks[sub].back().indexCount += 3;
        }
        std::ranges::copy(sorted, indices.begin() + first);
    }
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so larger triangles pull the shared normals
        // harder.
        const Vec3 areaNormal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += areaNormal;
    }
    // A vertex in no triangle, or whose faces cancel out, gets an upward normal.
    for (Vertex& vertex : vertices) vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : Vec3(0, 1, 0);
}

// `copy` must start out as the mesh's rest vertices, since each call moves what it finds there.
void Mesh::Skin(std::span<const Mat4> pose, std::span<Vertex> copy) const {
    for (size_t i = 0; i < copy.size(); ++i) {
        const BoneWeights& carriers = weights[i];
        Vec4 position(0), normal(0);
        // Weights are sorted heaviest first, so the first zero ends the list.
        for (int k = 0; k < 4 && carriers.weights[k] > 0; ++k) {
            const Mat4& bone = pose[carriers.bones[k]];
            position += bone * Vec4(copy[i].position, 1) * carriers.weights[k];
            normal += bone * Vec4(copy[i].normal, 0) * carriers.weights[k];
        }
        copy[i].position = position;
        copy[i].normal = normal;
    }
}

std::shared_ptr<Mesh> Mesh::Recolored(std::span<const PaletteSwap> palette) const {
    auto copy = std::make_shared<Mesh>(*this);
    for (Vertex& vertex : copy->vertices) vertex.color = Swapped(vertex.color, palette);
    // Until here the copy shares the original's revision and GPU vertices; Finish gives it its
    // own.
    copy->Finish();
    return copy;
}

const VertexArray& Mesh::OnGpu() const {
    // Later edits do not reach the GPU until Finish clears this.
    if (!_onGpu) {
        _onGpu = Vertex::CreateArray();
        _onGpu->Upload(vertices, indices, GL_STATIC_DRAW);
    }
    return *_onGpu;
}

}  // namespace Kestrane
