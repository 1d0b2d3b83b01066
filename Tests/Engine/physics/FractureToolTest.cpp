/*
 * Breaks two solid blocks, one whole and one with a window, into chunks and checks that nothing is
 * lost or closed up on the way. A tool is built from a mesh and a seed, cut by sites or by slices,
 * and then read through its chunks, whose volumes must add up to that of the source. The expected
 * numbers follow from the blocks' plain dimensions.
 */
#include "Engine/physics/cutting/FractureTool.h"

#include <gtest/gtest.h>

#include "Engine/physics/cutting/ConvexDecomposition.h"
#include "Tests/Engine/physics/TestSolids.h"

namespace Kestrane {
namespace {

const CutMesh Wall = TestBlock({2, 2, 0.5f});
// The volume is 2 * 2 * 0.5 - 1 * 1 * 0.5 = 1.5. The window spans x from -0.5 to 0.5 and y from
// 0.5 to 1.5.
const CutMesh Frame = TestBlock({2, 2, 0.5f}, {1, 1});

/// Measured far from the origin, where any gap in a surface would show as a large error.
float TotalVolume(std::vector<CutMesh> chunks) {
    float sum = 0;
    for (CutMesh& chunk : chunks) {
        for (CutVertex& vertex : chunk.vertices) vertex.position += Vec3(7, -11, 13);
        sum += chunk.SignedVolume();
    }
    return sum;
}

float InsideArea(const CutMesh& mesh) {
    float sum = 0;
    const auto at = [&](size_t i) { return mesh.vertices[mesh.inside[i]].position; };
    // The cross product of two edges is twice the triangle's area.
    for (size_t i = 0; i < mesh.inside.size(); i += 3) sum += glm::length(glm::cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
    return sum;
}

TEST(FractureTool, VoronoiChunksAreClosedAndAddUpToTheSource) {
    CutMesh reversed = Frame;
    // Reversing the whole index list also reverses the winding of each triangle, so this frame is
    // inside out and its signed volume is negated.
    std::ranges::reverse(reversed.outside);
    for (const CutMesh& source : {Wall, Frame, reversed})
        for (uint32_t seed = 0; seed < 20; ++seed) {
            FractureTool tool(source, seed);
            tool.Voronoi(tool.UniformSites(12));
            EXPECT_EQ(tool.Chunks().size(), 12u);
            EXPECT_NEAR(TotalVolume(tool.Chunks()), source.SignedVolume(), 1e-3) << "seed " << seed;
        }
}

TEST(FractureTool, TheSeedDecidesTheSitesAndTheyLieInside) {
    EXPECT_EQ(FractureTool(Frame, 1).UniformSites(8), FractureTool(Frame, 1).UniformSites(8));
    EXPECT_NE(FractureTool(Frame, 1).UniformSites(8), FractureTool(Frame, 2).UniformSites(8));

    const std::vector<Vec3> cluster = FractureTool(Frame, 3).ClusteredSites(1, 40, 0.3f);
    ASSERT_EQ(cluster.size(), 40u);
    for (Vec3 site : cluster) {
        // The window is centred on y = 1, so a site is in solid material once it is half a unit
        // away on either axis.
        EXPECT_TRUE(std::abs(site.x) >= 0.5f || std::abs(site.y - 1) >= 0.5f);
        // The first site is not the centre of the cluster: two points within 0.3 of a common
        // centre can be 0.6 apart.
        EXPECT_LE(glm::distance(site, cluster.front()), 0.6f);
    }
}

TEST(FractureTool, ACutThroughAHoleLeavesItOpen) {
    FractureTool tool(Frame, 0);
    tool.Slice({.slices = {0, 0, 1}});
    ASSERT_EQ(tool.Chunks().size(), 2u);
    // The cut face measures 2 * 2 - 1 * 1 = 3. A cap drawn across the window would make it 4.
    for (const CutMesh& half : tool.Chunks()) EXPECT_NEAR(InsideArea(half), 3, 1e-4);
}

TEST(FractureTool, SlicesAddUpWhetherFlatTiltedOrRough) {
    // Three even cuts across a width of 2 fall at -0.5, 0 and 0.5, so the outer two coincide with
    // the window's sides.
    const SlicingConfiguration cases[] = {{.slices = {3, 3, 0}},  // along the window's own faces
                                          {.slices = {2, 2, 1}, .offsetVariations = 0.7f, .angleVariations = 0.6f},
                                          {.slices = {1, 1, 0}, .amplitude = 0.05f, .frequency = 3, .octaveNumber = 2}};
    for (const SlicingConfiguration& configuration : cases) {
        FractureTool tool(Frame, 5);
        tool.Slice(configuration);
        EXPECT_GE(tool.Chunks().size(), 4u);
        EXPECT_NEAR(TotalVolume(tool.Chunks()), 1.5, 0.02);
    }
}

TEST(FractureTool, IslandsBecomeChunksOfTheirOwnOnRequest) {
    // Two cuts fall at x = -1/3 and 1/3, both within the window, so the middle slab is one piece
    // above the window and one below: three slabs, but four connected pieces.
    for (const auto& [removeIslands, chunks] : {std::pair(false, 3u), std::pair(true, 4u)}) {
        FractureTool tool(Frame, 0);
        tool.SetRemoveIslands(removeIslands);
        tool.Slice({.slices = {2, 0, 0}});
        EXPECT_EQ(tool.Chunks().size(), chunks);
    }
}

TEST(ConvexDecomposition, SplitsOnlyWhatIsConcave) {
    EXPECT_EQ(DecomposeIntoConvexHulls(Wall, 100000).size(), 1u);
    // Two convex hulls cannot cover a ring without also covering part of its hole.
    EXPECT_GT(DecomposeIntoConvexHulls(Frame, 100000).size(), 2u);
}

}  // namespace
}  // namespace Kestrane
