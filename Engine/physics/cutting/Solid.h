#pragma once

#include <functional>
#include <vector>

#include "Engine/physics/cutting/CutMesh.h"

namespace Kestrane {

/// Keeps the points p with dot(normal, p) <= offset.
struct CutPlane {
    glm::dvec3 normal;
    double offset;

    CutPlane Flipped() const { return {-normal, -offset}; }
};

/// The cutter's working form of a mesh: closed shells of convex faces, in double precision. Faces that meet share bit-identical
/// positions, and every cut keeps it so; that is what lets the rim of the next cut be chained into loops without a tolerance.
class Solid {
public:
    struct Corner {
        glm::dvec3 position;
        Vec3 normal;
        Vec2 uv;
        Vec4 color;
    };
    struct Face {
        std::vector<Corner> corners;  ///< Counter-clockwise about the outward normal.
        bool inside = false;
    };
    using Shell = std::vector<Face>;

    Solid() = default;
    explicit Solid(const CutMesh& mesh);

    /// Cuts away what lies beyond the plane and closes the wound with inside faces in the colour of its rim.
    void Clip(const CutPlane& plane);

    /// Divides each inside face into `rings` rings and moves their points by `offset(position)`. The rims stay where they are.
    void RoughenInside(int rings, const std::function<glm::dvec3(glm::dvec3)>& offset);

    /// The pieces that share no point with each other.
    std::vector<Solid> Islands() const;

    bool Contains(glm::dvec3 point) const;
    double Volume() const;
    std::pair<glm::dvec3, glm::dvec3> MinMax() const;

    /// Triangles wound as those of the mesh this solid came from.
    CutMesh ToMesh() const;

private:
    std::vector<Shell> _shells;  ///< Capped one by one, so shells may overlap, as the parts of a kit-built prop do.
    bool _reversed = false;      ///< The source mesh was wound the other way.
};

}  // namespace Kestrane
