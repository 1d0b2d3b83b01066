/*
 * Builds flat grids of ground to check how a large sub-mesh is cut into chunks and how drawing
 * profits from that. One test walks the chunks of a finished mesh and checks that they tile its
 * index range and that their bounds hold their vertices. The other draws a single frame and counts
 * its triangles through the shared GL counters.
 */
#include <algorithm>

#include "Engine/render/Camera.h"
#include "Engine/render/FrameRenderer.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/gl/Gl.h"
#include "Tests/support/GraphicsTest.h"

namespace Kestrane {
namespace {

/// A flat square of ground, `side` metres and as many cells a side, two triangles a cell, under a small sub-mesh of its own.
std::shared_ptr<Mesh> Ground(int side) {
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= side; ++z)
        for (int x = 0; x <= side; ++x) mesh->vertices.push_back({.position = {x - side / 2.0f, 0, z - side / 2.0f}});
    std::vector<uint32_t> cells;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            // A row holds side + 1 vertices, so the same place one row on is side + 1 further:
            // with side 40, the cell at x 2, z 1 has corner 43 and above 84.
            const uint32_t corner = z * (side + 1) + x, above = corner + side + 1;
            cells.insert(cells.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    mesh->AddSubMesh(cells);
    // Thirty indices are ten triangles, the first five cells, so side must be at least 3 for the
    // list to hold them.
    mesh->AddSubMesh(std::span(cells).first(30));
    mesh->Finish();
    return mesh;
}

// Sorts the triangles but not the corners within one, so two lists match in whatever order their
// triangles come, while a triangle that starts at another corner counts as different.
std::vector<std::array<uint32_t, 3>> Triangles(std::span<const uint32_t> indices) {
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    std::ranges::sort(triangles);
    return triangles;
}

using MeshChunkTest = GraphicsTest;

TEST_F(MeshChunkTest, ALargeSubMeshIsSplitIntoChunksThatHoldEachOfItsTrianglesOnce) {
    const std::shared_ptr<Mesh> mesh = Ground(40);
    const SubMesh& large = mesh->subMeshes[0];
    ASSERT_GT(mesh->Chunks(0).size(), 8u);
    EXPECT_TRUE(mesh->Chunks(1).empty()) << "a small sub-mesh stays whole";

    // The chunks must follow one another without gap or overlap, from the sub-mesh's first index
    // to its end.
    int next = large.firstIndex;
    for (const MeshChunk& chunk : mesh->Chunks(0)) {
        EXPECT_EQ(chunk.firstIndex, next);
        next += chunk.indexCount;
        for (int i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; ++i) {
            const Vec3 position = mesh->vertices[mesh->indices[i]].position;
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(position - chunk.bounds.center), chunk.bounds.Extents() + 1e-4f)));
        }
    }
    EXPECT_EQ(next, large.firstIndex + large.indexCount);
    EXPECT_EQ(Triangles(std::span(mesh->indices).subspan(large.firstIndex, large.indexCount)),
              Triangles(std::span(Ground(40)->indices).subspan(0, large.indexCount)))
        << "reordered, the same triangles";
}

TEST_F(MeshChunkTest, APassDrawsOnlyTheChunksThatItSees) {
    Spawn<MeshRenderer>(R"({"MeshRenderer": {}})").SetMesh(Ground(40));
    Spawn(R"({"position": [0, 1, 0], "Camera": {"fieldOfView": 40, "farClip": 100, "background": "Color"}})");
    // The counters add up over draws, so they are cleared to count this frame alone.
    Gl::Stats() = {};
    FrameRenderer::Draw();
    const int drawn = Gl::Stats().triangles;
    // The whole ground is 40 * 40 * 2 = 3200 triangles, and 10 more in the small sub-mesh.
    EXPECT_GT(drawn, 300) << "the ground ahead";
    EXPECT_LT(drawn, 1800) << "the ground behind and to the sides is left out, from the picture and from the shadows";
}

}  // namespace
}  // namespace Kestrane
