/*
 * Carries meshes into the cutting tool's format and back; colours are floats from 0 to 1 there and
 * bytes in the rendered mesh.
 */
#include "Scripts/match/fracture/authoring/MeshConversion.h"

namespace Kestrane {
namespace {

Vec4 Unpack(PackedColor color) { return Vec4(color) / 255.0f; }
// Rounding lets a byte survive the trip through `Unpack`, where truncating could lose one;
// clamping keeps a value such as 1.2 at 255.
PackedColor Pack(Vec4 color) { return PackedColor(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f)); }

/// The mean over the surface, favouring light colours, as fresh breaks are pale.
Vec4 CoreColor(const Mesh& mesh) {
    Vec4 sum(0);
    float total = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]], &c = mesh.vertices[mesh.indices[i + 2]];
        const float lightness = SqrLength(Vec3(Unpack(a.color)));
        // Twice the triangle's area times the lightness squared, with the first corner's colour
        // standing for all three. White has lightness 3 and mid-grey (0.5) has 0.75, so white
        // weighs 9 against 0.5625, 16 times as much.
        const float weight = glm::length(glm::cross(b.position - a.position, c.position - a.position)) * lightness * lightness;
        sum += Unpack(a.color) * weight;
        total += weight;
    }
    // With no weight at all, as for an all-black or empty mesh, opaque black avoids a division by
    // zero.
    return total > 0 ? sum / total : Vec4(0, 0, 0, 1);
}

}  // namespace

CutMesh ToCutMesh(const Mesh& mesh) {
    CutMesh cut{.outside = mesh.indices};
    for (const Vertex& vertex : mesh.vertices) cut.vertices.push_back({vertex.position, vertex.normal, vertex.uv, Unpack(vertex.color)});
    return cut;
}

std::shared_ptr<Mesh> ToChunkMesh(const CutMesh& chunk, const Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    for (const CutVertex& vertex : chunk.vertices)
        mesh->vertices.push_back({vertex.position, Normalized(vertex.normal), Pack(vertex.color), vertex.uv});
    const PackedColor core = Pack(CoreColor(source));
    for (const uint32_t index : chunk.inside) mesh->vertices[index].color = core;
    mesh->AddSubMesh(chunk.outside, source.subMeshes.at(0).material);
    mesh->AddSubMesh(chunk.inside, source.subMeshes.at(0).material);
    mesh->Finish();
    return mesh;
}

}  // namespace Kestrane
