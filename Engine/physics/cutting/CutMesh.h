#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

struct CutVertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Vec4 color{1};
};

/// A closed triangle mesh on its way into or out of the cutter. It may be concave and may consist of several shells.
struct CutMesh {
    std::vector<CutVertex> vertices;
    std::vector<uint32_t> outside;  ///< Triangles of the original surface.
    std::vector<uint32_t> inside;   ///< Triangles laid bare by cuts, wound like the others.

    /// Cubic metres enclosed. The sign tells the winding.
    float SignedVolume() const {
        double sum = 0;
        for (const auto* indices : {&outside, &inside}) {
            const auto corner = [&](size_t i) { return glm::dvec3(vertices[(*indices)[i]].position); };
            for (size_t i = 0; i + 2 < indices->size(); i += 3) sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
        }
        return static_cast<float>(sum / 6);
    }
};

}  // namespace Kestrane
