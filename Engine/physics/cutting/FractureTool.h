#pragma once

#include <array>
#include <random>
#include <span>
#include <vector>

#include "Engine/physics/cutting/Solid.h"

namespace Kestrane {

/// How `FractureTool::Slice` lays its cuts.
struct SlicingConfiguration {
    std::array<int, 3> slices{1, 1, 1};  ///< Cuts across each axis.
    float offsetVariations = 0;          ///< 0 to 1: how far a cut may stray from its even spacing.
    float angleVariations = 0;           ///< 0 to 1: how far a cut may tilt.
    float amplitude = 0;                 ///< Metres of roughness on the cut faces.
    float frequency = 1;                 ///< Bumps per metre.
    int octaveNumber = 1;                ///< Layers of ever finer bumps.
    int surfaceResolution = 2;           ///< Rings of triangles on a rough face.
};

/// Cuts a closed mesh into chunks that fill it exactly. The same mesh, seed and calls always give the same chunks.
class FractureTool {
public:
    FractureTool(const CutMesh& source, uint32_t seed);

    /// When set, the unconnected pieces of a chunk become chunks of their own.
    void SetRemoveIslands(bool remove) { _removeIslands = remove; }

    /// Sites spread uniformly inside the mesh; fewer than asked for only when it encloses next to nothing.
    std::vector<Vec3> UniformSites(int count);
    /// Sites inside the mesh, each within `radius` of one of `clusters` uniform centres.
    std::vector<Vec3> ClusteredSites(int clusters, int sitesPerCluster, float radius);

    /// Replaces the chunks by one for each site: what is nearer to it than to any other.
    void Voronoi(std::span<const Vec3> sites);
    /// Replaces the chunks by the cells of a grid of cuts.
    void Slice(const SlicingConfiguration& configuration);

    const std::vector<CutMesh>& Chunks() const { return _chunks; }

private:
    double Signed();  ///< Uniform in [-1, 1).
    glm::dvec3 InCube();
    std::vector<CutPlane> SlicePlanes(int axis, const SlicingConfiguration& configuration);
    void Keep(const Solid& chunk);

    Solid _source;
    glm::dvec3 _centre, _extents;
    std::mt19937 _random;
    bool _removeIslands = false;
    std::vector<CutMesh> _chunks;
};

}  // namespace Kestrane
