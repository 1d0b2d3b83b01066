/*
 * Breaks a solid into chunks, either by Voronoi cells around given sites or by a grid of planar
 * cuts. Both routes clip copies of `_source` with planes and pass the results to `Keep`, which
 * filters them and stores them as meshes. Sites and cuts draw from the one generator `_random`, so
 * adding, dropping or reordering a draw changes all that follow it. `SetRemoveIslands` takes
 * effect only on chunks made after it.
 */
#include "Engine/physics/cutting/FractureTool.h"

#include <glm/gtc/noise.hpp>
#include <utility>
#include <voro++/cell.hh>

namespace Kestrane {
namespace {

constexpr int TriesPerSite = 1000;
constexpr double MinChunkVolume = 1e-8;  ///< Cubic metres.
constexpr double MaxSliceTilt = 0.5;     ///< Slope of a cut at full angle variation.

/// The planes that bound a site's cell within `reach` of it; none when the site repeats an earlier one.
std::optional<std::vector<CutPlane>> CellPlanes(std::span<const Vec3> sites, int index, double reach) {
    const glm::dvec3 site(sites[index]);
    voro::voronoicell_neighbor cell;
    cell.init(-reach, reach, -reach, reach, -reach, reach);
    for (int other = 0; other < std::ssize(sites); ++other) {
        const glm::dvec3 toward = glm::dvec3(sites[other]) - site;
        if (glm::length(toward) > 1e-5)
            cell.nplane(toward.x, toward.y, toward.z, other);
        else if (other < index)
            return std::nullopt;
    }
    std::vector<int> neighbours;
    // Only sites that still own a face of the cell are listed, which spares the mesh clips that
    // would change nothing.
    cell.neighbors(neighbours);
    std::vector<CutPlane> planes;
    for (int other : neighbours) {
        if (other < 0) continue;  // a wall of the starting box
        const glm::dvec3 neighbour(sites[other]), normal = glm::normalize(neighbour - site);
        // The plane halfway to the neighbour, facing it: sites at x = 0 and x = 4 give the normal
        // +x and the offset 2.
        planes.push_back({normal, glm::dot(normal, (site + neighbour) / 2.0)});
    }
    return planes;
}

glm::dvec3 Bumps(glm::dvec3 position, const SlicingConfiguration& configuration) {
    glm::dvec3 sum(0);
    double scale = 1;
    for (int octave = 0; octave < configuration.octaveNumber; ++octave, scale *= 2)
        for (int axis = 0; axis < 3; ++axis)
            sum[axis] += glm::perlin(position * (configuration.frequency * scale) + 17.3 * (axis + 1)) / scale;
    return sum * static_cast<double>(configuration.amplitude);
}

}  // namespace

FractureTool::FractureTool(const CutMesh& source, uint32_t seed) : _source(source), _centre(0), _extents(0), _random(seed) {
    // Inverted bounds, with low above high, leave the centre and extents at zero.
    if (const auto [low, high] = _source.MinMax(); low.x <= high.x) {
        _centre = (low + high) / 2.0;
        _extents = (high - low) / 2.0;
    }
}

// Maps a 32-bit draw by hand, as the standard distributions may differ between libraries: 0 gives
// -1 and 2147483648 gives 0.
double FractureTool::Signed() { return static_cast<double>(_random()) / 2147483648.0 - 1; }

// Braces fix the order of the three draws from left to right; parentheses would leave it to the
// compiler.
glm::dvec3 FractureTool::InCube() { return glm::dvec3{Signed(), Signed(), Signed()}; }

std::vector<Vec3> FractureTool::UniformSites(int count) {
    std::vector<Vec3> sites;
    // Points of the bounding box that miss the mesh are thrown away. The tries are shared: 5 sites
    // have 5000 between them.
    for (int tries = count * TriesPerSite; tries > 0 && std::ssize(sites) < count; --tries)
        if (const glm::dvec3 site = _centre + InCube() * _extents; _source.Contains(site)) sites.emplace_back(site);
    return sites;
}

std::vector<Vec3> FractureTool::ClusteredSites(int clusters, int sitesPerCluster, float radius) {
    std::vector<Vec3> sites;
    for (const Vec3& centre : UniformSites(clusters)) {
        // Counted from the present size, so a cluster that falls short is not made up by the next.
        const ptrdiff_t goal = std::ssize(sites) + sitesPerCluster;
        for (int tries = sitesPerCluster * TriesPerSite; tries > 0 && std::ssize(sites) < goal; --tries) {
            const glm::dvec3 offset = InCube(), site = glm::dvec3(centre) + offset * static_cast<double>(radius);
            if (glm::length(offset) <= 1 && _source.Contains(site)) sites.emplace_back(site);
        }
    }
    return sites;
}

void FractureTool::Voronoi(std::span<const Vec3> sites) {
    _chunks.clear();
    for (int i = 0; i < std::ssize(sites); ++i) {
        // No point of the mesh is farther from the site than its distance to the centre plus half
        // the diagonal, so the starting box encloses the mesh and its walls need no clipping.
        const double reach = glm::distance(glm::dvec3(sites[i]), _centre) + glm::length(_extents) + 1;
        const auto planes = CellPlanes(sites, i, reach);
        if (!planes) continue;
        Solid chunk = _source;
        for (const CutPlane& plane : *planes) chunk.Clip(plane);
        Keep(chunk);
    }
}

std::vector<CutPlane> FractureTool::SlicePlanes(int axis, const SlicingConfiguration& configuration) {
    const int count = std::max(0, configuration.slices[axis]);
    const double spacing = 2 * _extents[axis] / (count + 1);
    std::vector<CutPlane> planes;
    for (int i = 1; i <= count; ++i) {
        glm::dvec3 point = _centre, normal = InCube() * (configuration.angleVariations * MaxSliceTilt);
        // A length of 6 with 2 cuts gives a spacing of 2 and cuts at -1 and +1 from the centre.
        // Full variation moves a cut by at most half a spacing, so neighbours keep their order at
        // the middle.
        point[axis] += spacing * (i + Signed() * configuration.offsetVariations / 2) - _extents[axis];
        normal[axis] = 1;
        normal = glm::normalize(normal);
        planes.push_back({normal, glm::dot(normal, point)});
    }
    return planes;
}

void FractureTool::Slice(const SlicingConfiguration& configuration) {
    std::vector<Solid> pieces{_source};
    for (int axis = 0; axis < 3; ++axis) {
        const std::vector<CutPlane> planes = SlicePlanes(axis, configuration);
        for (Solid& rest : std::exchange(pieces, {})) {
            for (const CutPlane& plane : planes) {
                // One side of the plane becomes a piece and the other goes on to the next plane.
                // Slices of 2, 1 and 0 give up to 3 * 2 * 1 = 6 pieces.
                pieces.emplace_back(rest).Clip(plane);
                rest.Clip(plane.Flipped());
            }
            pieces.push_back(std::move(rest));
        }
    }
    _chunks.clear();
    for (Solid& piece : pieces) {
        // Roughening waits until the cutting is done, so the planes only ever meet unroughened
        // faces.
        if (configuration.amplitude > 0)
            piece.RoughenInside(std::max(1, configuration.surfaceResolution), [&](glm::dvec3 at) { return Bumps(at, configuration); });
        Keep(piece);
    }
}

void FractureTool::Keep(const Solid& chunk) {
    // Drops empty results and slivers; the limit equals a cube about 2 mm wide.
    for (const Solid& piece : _removeIslands ? chunk.Islands() : std::vector{chunk})
        if (piece.Volume() > MinChunkVolume) _chunks.push_back(piece.ToMesh());
}

}  // namespace Kestrane
